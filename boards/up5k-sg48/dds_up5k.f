../common/serial_word.v
../common/dds_basic.v
dds_up5k.v
