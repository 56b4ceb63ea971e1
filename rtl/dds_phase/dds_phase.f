dds_phase.v
