-F ../nco/nco_dsp.f
-F ../nco_basic/nco_basic.f
-F ../serial_word/serial_word.f
nco_up5k.v
