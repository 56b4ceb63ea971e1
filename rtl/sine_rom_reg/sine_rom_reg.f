sine_rom_reg.v
