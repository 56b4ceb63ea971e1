-F ../dds/dds.f
dds_basic.v
