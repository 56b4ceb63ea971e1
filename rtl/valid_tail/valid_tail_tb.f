-F valid_tail.f
valid_tail_tb.v
