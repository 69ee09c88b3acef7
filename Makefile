# The usual entry points; everything goes through the CMake presets. `make` and `make run` need
# only cmake, g++ and make; the test targets also need GoogleTest (libgtest-dev).
JOBS ?= $(shell nproc)
# Where `make install` puts the program and its manual page; DESTDIR stages the whole tree.
PREFIX ?= /usr/local

.PHONY: all build run test asan-test soft-test aarch64-test verify-extended install uninstall \
        package start-time clean

all: build

# The program and its manual page, nothing else.
build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target exercitii exercitii_docs

# Builds the program alone, quietly, and starts it: only errors are shown before the menu.
run:
	@test -f build/CMakeCache.txt || cmake --preset release --log-level=WARNING >/dev/null
	@cmake --build --preset release -j $(JOBS) --target exercitii >/dev/null
	@./build/exercitii

# The whole suite: GoogleTest is required here, and configuring fails without it.
test:
	cmake --preset release -DEXERCITII_TESTS=ON
	cmake --build --preset release -j $(JOBS)
	ctest --preset release

asan-test:
	cmake --preset asan -DEXERCITII_TESTS=ON
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# The whole suite with the extended format computed in software, on this processor.
soft-test:
	cmake --preset soft -DEXERCITII_TESTS=ON
	cmake --build --preset soft -j $(JOBS)
	ctest --preset soft

# The program cross-compiled for 64-bit ARM (g++-aarch64-linux-gnu); the suite of the native
# build runs its end-to-end tests against it under qemu-user.
aarch64-test:
	cmake --preset release -DEXERCITII_TESTS=ON
	cmake --build --preset release -j $(JOBS)
	cmake --preset aarch64
	cmake --build --preset aarch64 -j $(JOBS)
	ctest --preset aarch64

# The long differential check of the software extended format against the x87 unit: 10^9
# operations of every class over every core (VERIFY_OPERATIONS sets the number per class).
VERIFY_OPERATIONS ?= 1000000000
verify-extended:
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target exercitii_verify_extended
	./build/verify/exercitii_verify_extended $(VERIFY_OPERATIONS)

# cmake --install records what it put in place, without DESTDIR; build/installed_files.txt keeps
# the full paths, and `make uninstall` removes exactly those files.
install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)" --component exercitii
	sed 's|^|$(DESTDIR)|' build/install_manifest_exercitii.txt > build/installed_files.txt

uninstall:
	@test -f build/installed_files.txt || { echo "make uninstall: build/installed_files.txt is missing: nothing was installed from this tree" >&2; exit 1; }
	cmake -DMANIFEST=build/installed_files.txt -P packaging/uninstall.cmake
	rm -f build/installed_files.txt

# The Debian package lands in build/ as exercitii_<version>_<arch>.deb.
package: build
	cd build && cpack -G DEB

# The start of a run against a static C program that writes the same bytes (needs hyperfine).
start-time: build
	bench/start_time.sh build/exercitii

# Every folder that a build or a fuzzing run makes.
clean:
	rm -rf build build-* fuzz-out
