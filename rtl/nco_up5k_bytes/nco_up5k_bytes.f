-F ../nco/nco_dsp.f
../nco_basic/nco_basic.v
-F ../byte_word/byte_word.f
nco_up5k_bytes.v
