-F ../../examples/dds/dds.f
-F ../common/tone_serial.f
../common/power_on_reset.v
../common/sigma_delta.v
../common/tone_volume.v
tone_icestick.v
