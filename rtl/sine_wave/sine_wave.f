sine_wave.v
