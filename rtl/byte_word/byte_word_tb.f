-F byte_word.f
byte_word_tb.v
