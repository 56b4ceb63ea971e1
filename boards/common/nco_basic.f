nco_basic.v
