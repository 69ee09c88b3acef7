# The usual entry points; everything goes through the CMake presets.
JOBS ?= $(shell nproc)

.PHONY: all build run test asan-test clean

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

clean:
	rm -rf build build-debug build-asan
