# Thin driver around CMake. `make` builds and writes ./sine_rom.v (needs only make, cmake and a
# C++17 compiler); `make test` runs every test, and as root on Debian installs their tools first
# (`make deps` installs them alone). The sanitizer and Windows builds run as tests of the release
# build (stage.*), beside the others. JOBS is the one job count: of the build, of CTest, and of the
# builds that tests run. `make install` installs the release build into PREFIX (default /usr/local),
# under DESTDIR if set, as GNU makefiles do.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# The tests note here what they skipped for want of a tool; the last lines of `make test` say it.
export SINE_ROM_SKIP_LOG := $(CURDIR)/build/skipped.txt
export SINE_ROM_APT_LOG := $(CURDIR)/build/apt-get.log

.PHONY: all build deps test install clean

all: build
	./build/sine_rom_gen

build:
	cmake --preset release -DSINE_ROM_JOBS=$(JOBS)
	cmake --build --preset release -j $(JOBS)

deps:
	sh tests/tools.sh

test: deps
	@mkdir -p build && rm -f $(SINE_ROM_SKIP_LOG)
	$(MAKE) --no-print-directory build
	ctest --preset release -j $(JOBS)
	@sh tests/skipped.sh $(SINE_ROM_SKIP_LOG)

install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

clean:
	rm -rf build sine_rom.v
