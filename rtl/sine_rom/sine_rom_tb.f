sine_rom_tb.v
