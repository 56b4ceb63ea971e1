../../bench/designs/serial_word.v
serial_word_tb.v
