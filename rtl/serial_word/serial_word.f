serial_word.v
