-F dds_up5k_bytes.f
dds_up5k_bytes_tb.v
