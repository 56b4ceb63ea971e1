-F ../../examples/nco/nco.f
nco_basic.v
