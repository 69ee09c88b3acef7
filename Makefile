# The usual entry points; everything goes through the CMake presets. `make` and `make run` need
# only cmake, g++ and make; the test targets also need GoogleTest (libgtest-dev).
JOBS ?= $(shell nproc)
# Where `make install` puts the program and its manual page; DESTDIR stages the whole tree.
PREFIX ?= /usr/local

.PHONY: all build run test asan-test soft-test aarch64-test verify-extended verify-series install uninstall \
        package start-time web web-test clean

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
	@if command -v emcc >/dev/null && { command -v chromium || command -v chromium-browser; } >/dev/null; \
	then $(MAKE) web-test; else echo "no emcc or no chromium: the browser tests of the page are skipped"; fi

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

# The series sums of choices 11 and 13, which take stretches of passes at once, against the loop
# of every pass, for every bound up to where the sum stops changing, with the x87 unit and with
# the software format (the suite runs a quick form of the same check).
VERIFY_THREADS ?= 4
verify-series:
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target exercitii_verify_series
	./build/verify/exercitii_verify_series all $(VERIFY_THREADS)
	cmake --preset soft
	cmake --build --preset soft -j $(JOBS) --target exercitii_verify_series
	./build-soft/verify/exercitii_verify_series all $(VERIFY_THREADS)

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

# The web page, one self-contained file: build/web/exercitii.html. Debian's Emscripten finds
# Debian's node modules (acorn) through NODE_PATH, also under a node installed from elsewhere.
export NODE_PATH := $(if $(NODE_PATH),$(NODE_PATH):)/usr/share/nodejs
web:
	cmake --preset web
	cmake --build --preset web -j $(JOBS)
	mkdir -p build/web
	cp build-web/web/exercitii.html build/web/exercitii.html

# The page's tests in the system's Chromium, driven by playwright-core (npm, pinned in
# package.json), against the terminal program built by `make build`.
web-test: build web node_modules/.package-lock.json
	node --test tests/web/

node_modules/.package-lock.json: package.json package-lock.json
	npm ci --ignore-scripts --no-audit --no-fund

# Every folder that a build, a fuzzing run or the page's tests make.
clean:
	rm -rf build build-* fuzz-out
