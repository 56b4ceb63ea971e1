-F ../dds_phase/dds_phase.f
sine_fine.v
nco_mul.v
nco_product.v
nco.v
