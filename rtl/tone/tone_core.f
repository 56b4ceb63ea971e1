-F ../nco_basic/nco_basic.f
../dds/dds.v
../dds_basic/dds_basic.v
-F tone_serial.f
power_on_reset.v
tone_button.v
tone_volume.v
sigma_delta.v
sigma_delta_ladder.v
tone_core.v
