-F ../dds_phase/dds_phase.f
dds.v
