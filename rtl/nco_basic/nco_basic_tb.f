-F nco_basic.f
nco_basic_tb.v
