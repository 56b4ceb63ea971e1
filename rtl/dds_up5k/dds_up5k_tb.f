-F dds_up5k.f
dds_up5k_tb.v
