-F ../dds_phase/dds_phase.f
-F ../valid_tail/valid_tail.f
dds.v
