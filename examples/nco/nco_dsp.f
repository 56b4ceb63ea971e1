../common/dds_phase.v
nco_mul.v
nco_mac.v
nco.v
