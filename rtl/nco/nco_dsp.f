-F nco.f
nco_mac.v
nco_phase_mac.v
nco_add.v
