-F ../tone/tone_core.f
tone_icestick.v
