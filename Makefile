# The usual entry points; everything goes through the CMake presets.
JOBS ?= $(shell nproc)
# Where `make install` puts the program and its manual page; DESTDIR stages the whole tree.
PREFIX ?= /usr/local

.PHONY: all build run test asan-test install package clean web web-test

all: build

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/exercitii

test: build
	ctest --preset release
	@if command -v emcc >/dev/null && { command -v chromium || command -v chromium-browser; } >/dev/null; \
	then $(MAKE) web-test; else echo "no emcc or no chromium: the browser tests of the page are skipped"; fi

asan-test:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)" --component exercitii

# The Debian package lands in build/ as exercitii_<version>_<arch>.deb.
package: build
	cd build && cpack -G DEB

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

clean:
	rm -rf build build-debug build-asan build-web
