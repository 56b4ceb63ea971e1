-F nco.f
nco_mac.v
