-F ../../examples/nco/nco_dsp.f
nco_basic.v
serial_word.v
nco_up5k.v
