-F ../nco_basic/nco_basic.f
-F ../tone/tone_serial.f
../tone/power_on_reset.v
../tone/sigma_delta_ladder.v
../tone/tone_volume.v
../tone/tone_button.v
tone_ulx3s.v
