-F ../dds_basic/dds_basic.f
-F ../byte_word/byte_word.f
dds_up5k_bytes.v
