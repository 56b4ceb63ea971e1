tone_volume.v
tone_volume_tb.v
