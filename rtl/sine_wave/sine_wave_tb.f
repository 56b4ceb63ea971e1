-F sine_wave.f
sine_wave_model.v
sine_wave_tb.v
