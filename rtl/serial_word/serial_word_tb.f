-F serial_word.f
serial_word_tb.v
