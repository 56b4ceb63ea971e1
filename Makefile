# Thin driver around CMake. `make` builds and writes ./sine_rom.v; `make test` runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build test clean

all: build
	./build/sine_rom_gen

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test: build
	sh tests/hdl/tools.sh
	ctest --preset release -j $(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

clean:
	rm -rf build build-sanitize sine_rom.v
