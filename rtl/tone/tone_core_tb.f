-F tone_core.f
tone_core_tb.v
