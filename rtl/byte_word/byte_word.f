byte_word.v
