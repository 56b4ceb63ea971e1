-F nco_up5k.f
nco_up5k_tb.v
