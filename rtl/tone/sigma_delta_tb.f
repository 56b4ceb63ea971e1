sigma_delta.v
sigma_delta_tb.v
