-F ../nco/nco.f
nco_basic.v
