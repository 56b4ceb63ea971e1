nco_mac.v
nco_mac_tb.v
