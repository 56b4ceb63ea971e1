-F sine_rom_reg.f
sine_rom_reg_tb.v
