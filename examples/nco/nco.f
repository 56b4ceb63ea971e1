../common/dds_phase.v
nco_mul.v
nco.v
