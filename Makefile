# Thin driver around CMake. `make` builds and writes ./sine_rom.v; `make test` runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build test clean

all: build
	./build/sine_rom_gen

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test: build
	sh tests/tools.sh
	ctest --preset release -j $(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)
	sh tests/windows/preset.sh $(JOBS)

clean:
	rm -rf build build-sanitize build-windows sine_rom.v
