-F ../tone/tone_core.f
tone_ulx3s.v
