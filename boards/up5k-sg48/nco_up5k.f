../common/serial_word.v
nco_up5k.v
