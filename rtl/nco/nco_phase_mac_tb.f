nco_add.v
nco_phase_mac.v
nco_phase_mac_tb.v
