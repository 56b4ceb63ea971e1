# The boards' Makefiles include this, with BOARD set: `make` builds build/tone_$(BOARD).bin with
# build.sh, `make prog` loads it into the board with iceprog, `make clean` removes build/.
# SINE_ROM_GEN is the generator that writes sine_rom.v: the repository's own build, if there is
# one, else sine_rom_gen on PATH.
SINE_ROM_GEN ?= $(firstword $(wildcard $(abspath ../../build/sine_rom_gen)) sine_rom_gen)
export SINE_ROM_GEN
BIN := build/tone_$(BOARD).bin

.PHONY: all prog clean
all: $(BIN)

$(BIN): $(shell cat tone_$(BOARD).f) tone_$(BOARD).pcf ../build.sh ../ice40.sh
	sh ../build.sh $(BOARD) build

prog: $(BIN)
	iceprog $(BIN)

clean:
	rm -rf build
