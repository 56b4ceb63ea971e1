-F nco_up5k_bytes.f
nco_up5k_bytes_tb.v
