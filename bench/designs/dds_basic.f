-F ../../examples/dds/dds.f
dds_basic.v
