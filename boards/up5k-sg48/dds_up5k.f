../common/serial_word.v
dds_up5k.v
