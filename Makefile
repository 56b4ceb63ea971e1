# Thin driver around CMake. `make` builds and writes ./sine_rom.v (needs only make, cmake and a
# C++17 compiler); `make test` runs every test, and as root on Debian installs their tools first.
# The sanitizer and Windows builds run as tests of the release build (stage.*), beside the others.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The tests note here what they skipped for want of a tool; the last lines of `make test` say it.
export SINE_ROM_SKIP_LOG := $(CURDIR)/build/skipped.txt
export SINE_ROM_JOBS := $(JOBS)

.PHONY: all build test clean

all: build
	./build/sine_rom_gen

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test:
	@mkdir -p build && rm -f $(SINE_ROM_SKIP_LOG)
	sh tests/tools.sh
	$(MAKE) --no-print-directory build
	ctest --preset release -j $(JOBS)
	@sh tests/skipped.sh $(SINE_ROM_SKIP_LOG)

clean:
	rm -rf build build-sanitize build-windows sine_rom.v
