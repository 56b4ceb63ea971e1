-F ../dds_phase/dds_phase.f
nco_mul.v
nco_product.v
nco.v
