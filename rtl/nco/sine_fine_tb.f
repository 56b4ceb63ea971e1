sine_fine_tb.v
sine_fine.v
