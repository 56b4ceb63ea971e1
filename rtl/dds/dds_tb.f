-F dds.f
dds_tb.v
