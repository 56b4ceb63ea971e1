-F ../dds_basic/dds_basic.f
-F ../serial_word/serial_word.f
dds_up5k.v
