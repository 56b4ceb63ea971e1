../common/serial_word.v
../common/nco_basic.v
nco_up5k.v
