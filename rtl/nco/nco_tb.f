-F nco.f
nco_tb.v
