-F ../dds_phase/dds_phase.f
-F ../valid_tail/valid_tail.f
sine_fine.v
nco_mul.v
nco_product.v
nco.v
