# The boards' Makefiles include this, with BOARD set: `make` builds build/tone_$(BOARD).bin with
# build.sh, `make prog` loads it into the board with iceprog, `make wav` simulates the bitstream
# under the board's testbench (sim.sh) into build/tone_$(BOARD).wav, `make clean` removes build/.
# SINE_ROM_GEN is the generator that writes sine_rom.v: the repository's own build, if there is
# one, else sine_rom_gen on PATH. A newer generator builds the board again.
SINE_ROM_GEN ?= $(firstword $(wildcard $(abspath ../../build/sine_rom_gen)) sine_rom_gen)
export SINE_ROM_GEN
BIN := build/tone_$(BOARD).bin
SOURCES := $(shell sh ../../rtl/files.sh ../../rtl/tone_$(BOARD)/tone_$(BOARD).f)

.PHONY: all prog wav clean
all: $(BIN)

$(BIN): $(SOURCES) tone_$(BOARD).pcf ../build.sh ../../bench/flow.sh ../../bench/designs.txt \
        $(shell command -v $(SINE_ROM_GEN))
	sh ../build.sh $(BOARD) build

prog: $(BIN)
	iceprog $(BIN)

wav: build/tone_$(BOARD).wav
build/tone_$(BOARD).wav: $(BIN) ../sim.sh ../../rtl/tone_$(BOARD)/tone_$(BOARD)_tb.v ../../rtl/tone/tone_bench.vh ../ports.awk
	sh ../sim.sh $(BOARD) build

clean:
	rm -rf build
