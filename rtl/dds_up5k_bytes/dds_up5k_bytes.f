-F ../dds_basic/dds_basic.f
dds_up5k_bytes.v
