-F ../tone/tone_core.f
tone_icebreaker.v
