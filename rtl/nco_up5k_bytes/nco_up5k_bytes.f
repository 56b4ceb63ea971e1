-F ../nco/nco_dsp.f
../nco_basic/nco_basic.v
nco_up5k_bytes.v
