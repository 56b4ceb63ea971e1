# Thin driver around CMake. `make` builds and writes ./sine_rom.v (needs only make, cmake and a
# C++17 compiler); `make test` runs the tests a contributor runs after each change (every behaviour,
# each FPGA family built once), `make check` every test (every run of the table, every board, every
# package, the sanitizer, cross and Windows builds); as root on Debian both install their tools
# first (`make deps` installs them alone). JOBS is the one job count: of the build, of CTest, and of the
# builds that tests run. `make install` installs the release build into PREFIX (default /usr/local),
# under DESTDIR if set, as GNU makefiles do.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# The tests note here what they skipped for want of a tool; the last lines of `make test` say it.
export SINE_ROM_SKIP_LOG := $(CURDIR)/build/skipped.txt
export SINE_ROM_APT_LOG := $(CURDIR)/build/apt-get.log

.PHONY: all build deps test check install clean

all: build
	./build/sine_rom_gen

build:
	cmake --preset release -DSINE_ROM_JOBS=$(JOBS)
	cmake --build --preset release -j $(JOBS)

deps:
	sh tests/tools.sh

test check: deps
	@mkdir -p build && rm -f $(SINE_ROM_SKIP_LOG)
	$(MAKE) --no-print-directory build
	ctest --preset $@ -j $(JOBS)
	@sh tests/skipped.sh $(SINE_ROM_SKIP_LOG)

install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

clean:
	rm -rf build sine_rom.v
