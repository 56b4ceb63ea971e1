valid_tail.v
