-F ../dds_phase/dds_phase.f
sine_fine.v
nco_mul.v
ecp5/nco_product.v
nco.v
