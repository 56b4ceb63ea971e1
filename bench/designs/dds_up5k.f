-F dds_basic.f
serial_word.v
dds_up5k.v
