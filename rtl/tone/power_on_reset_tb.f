power_on_reset.v
power_on_reset_tb.v
