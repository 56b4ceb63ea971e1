# The boards' Makefiles include this, with BOARD set, and BITS, the bitstream's extension, and
# PROGRAM, the command that loads it, where not iCE40's: `make` builds build/tone_$(BOARD).$(BITS)
# with build.sh, `make prog` loads it into the board, `make wav` plays the design under the
# board's testbench (play.sh) into build/tone_$(BOARD).wav, each tone for a second, `make sim
# LINES='...'` (or LINES_FILE=FILE) the lines you give into build/tone_$(BOARD).sim.wav, and `make
# clean` removes build/.
# SINE_ROM_GEN is the generator that writes sine_rom.v: the repository's own build, if there is
# one, else sine_rom_gen on PATH. A newer generator builds the board again.
SINE_ROM_GEN ?= $(firstword $(wildcard $(abspath ../../build/sine_rom_gen)) sine_rom_gen)
export SINE_ROM_GEN
# JOBS: the jobs of the model's build (make wav, make sim), as the project's own make takes it.
JOBS ?= $(or $(SINE_ROM_JOBS),$(shell nproc 2>/dev/null || echo 1))
export SINE_ROM_JOBS := $(JOBS)
BITS ?= bin
BIN := build/tone_$(BOARD).$(BITS)
PROGRAM ?= iceprog $(BIN)
SOURCES := $(shell sh ../../rtl/files.sh ../../rtl/tone_$(BOARD)/tone_$(BOARD).f)
PINS := $(wildcard tone_$(BOARD).pcf tone_$(BOARD).lpf tone_$(BOARD).cst)

.PHONY: all prog wav sim console clean
all: $(BIN)

$(BIN): $(SOURCES) $(PINS) $(DEPENDS) ../build.sh ../../bench/flow.sh ../../bench/designs.txt \
        $(shell command -v $(SINE_ROM_GEN))
	sh ../build.sh $(BOARD) build

prog: $(BIN)
	$(PROGRAM)

# The design's own RTL, played for HOLD_MS ms a tone (1000 unless set): make wav the testbench's
# command lines, checked, make sim yours (boards/play.sh): LINES='440 v8 C#5 ?', a line a word,
# or LINES_FILE=FILE, a line of FILE a line typed, byte for byte. Each WAV is made again when
# HOLD_MS or the design changes (sim's at every run).
HOLD_MS ?= 1000
export HOLD_MS
PLAYED := $(shell sh ../../rtl/files.sh ../../rtl/tone_$(BOARD)/tone_$(BOARD).f) ../../rtl/tone_$(BOARD)/tone_$(BOARD)_tb.v \
        ../../rtl/tone/tone_bench.vh ../play.sh ../wav.sh
HELD := build/held.$(HOLD_MS).ms
$(HELD):
	mkdir -p build && rm -f build/held.*.ms && touch $@
wav: build/tone_$(BOARD).wav
build/tone_$(BOARD).wav: $(PLAYED) $(HELD) $(shell command -v $(SINE_ROM_GEN))
	sh ../play.sh $(BOARD) build

sim:
	@mkdir -p build
	$(if $(LINES_FILE),cp '$(LINES_FILE)' build/sim.lines,printf '%s\n' $(LINES) >build/sim.lines)
	sh ../play.sh $(BOARD) build --lines build/sim.lines

# The design behind a pseudo-terminal that a serial console opens (boards/console.cpp), its sound
# into build/tone_$(BOARD).console.wav; CONSOLE, the board's pins as console.cpp names them.
console:
	sh ../console.sh $(BOARD) build $(CONSOLE)

clean:
	rm -rf build
