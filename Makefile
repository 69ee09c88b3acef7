# The usual entry points; everything goes through the CMake presets.
JOBS ?= $(shell nproc)
# Where `make install` puts the program and its manual page; DESTDIR stages the whole tree.
PREFIX ?= /usr/local

.PHONY: all build run test asan-test install package clean

all: build

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/exercitii

test: build
	ctest --preset release

asan-test:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)" --component exercitii

# The Debian package lands in build/ as exercitii_<version>_<arch>.deb.
package: build
	cd build && cpack -G DEB

clean:
	rm -rf build build-debug build-asan
