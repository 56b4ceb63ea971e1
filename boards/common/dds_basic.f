dds_basic.v
