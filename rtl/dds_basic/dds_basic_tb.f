-F dds_basic.f
dds_basic_tb.v
