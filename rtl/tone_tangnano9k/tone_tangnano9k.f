-F ../tone/tone_core.f
tone_tangnano9k.v
