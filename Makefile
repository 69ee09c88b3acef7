# The usual entry points; everything goes through the CMake presets.
JOBS ?= $(shell nproc)
# Where `make install` puts the program and its manual page; DESTDIR stages the whole tree.
PREFIX ?= /usr/local

.PHONY: all build run test asan-test install package clean soft-test aarch64-test verify-extended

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

# The whole suite with the extended format computed in software, on this processor.
soft-test:
	cmake --preset soft
	cmake --build --preset soft -j $(JOBS)
	ctest --preset soft

# The program cross-compiled for 64-bit ARM (g++-aarch64-linux-gnu); the suite of the native
# build runs its end-to-end tests against it under qemu-user.
aarch64-test: build
	cmake --preset aarch64
	cmake --build --preset aarch64 -j $(JOBS)
	ctest --preset aarch64

# The long differential check of the software extended format against the x87 unit: 10^9
# operations of every class over every core (VERIFY_OPERATIONS sets the number per class).
VERIFY_OPERATIONS ?= 1000000000
verify-extended: build
	./build/verify/exercitii_verify_extended $(VERIFY_OPERATIONS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)" --component exercitii

# The Debian package lands in build/ as exercitii_<version>_<arch>.deb.
package: build
	cd build && cpack -G DEB

clean:
	rm -rf build build-debug build-asan build-soft build-aarch64
