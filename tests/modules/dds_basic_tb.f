-F ../../bench/designs/dds_basic.f
dds_basic_tb.v
