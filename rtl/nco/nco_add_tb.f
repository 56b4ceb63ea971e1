nco_add.v
nco_add_tb.v
