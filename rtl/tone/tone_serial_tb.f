-F tone_serial.f
tone_serial_tb.v
