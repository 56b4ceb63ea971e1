-F ../nco/nco_dsp.f
../nco_basic/nco_basic.v
-F ../serial_word/serial_word.f
nco_up5k.v
