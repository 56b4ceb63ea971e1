-F ../dds_phase/dds_phase.f
nco_mul.v
nexus/nco_product.v
nco.v
