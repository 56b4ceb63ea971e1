../common/dds_phase.v
dds.v
