# The usual entry points; everything goes through the CMake presets. `make` and `make run` need
# only cmake, g++ and make; the test targets also need GoogleTest (libgtest-dev).
# Every core by default.
JOBS ?= $(shell nproc)
# Where `make install` puts the program and its manual pages; DESTDIR stages the whole tree.
PREFIX ?= /usr/local
# More flags for the configurations of the build folders, such as
# -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON to build as on a machine without GoogleTest. They apply
# to the make that is given them: the next one without them configures the folder again without
# them.
CMAKE_FLAGS ?=
# WEB_TESTS=0 leaves the browser tests of the page out of `make test`.
WEB_TESTS ?= 1

# The makes that CMake runs below this one name no directories.
MAKEFLAGS += --no-print-directory

.PHONY: all build run test test-tools soft-test asan-test asan-soft-test aarch64-test s390x-test \
        verify-extended verify-series verify-reader recorder cases replayer-aarch64 replayer-s390x \
        replayer-web replay replay-aarch64 replay-s390x replay-web replay-long replay-long-aarch64 \
        replay-long-s390x replay-long-web install uninstall package orig dist start-time web \
        web-test web-compare clean

all: build

# $(call configure,PRESET,FOLDER,ARGUMENTS): the preset's build folder configured with the
# arguments and CMAKE_FLAGS where it is not so already; a build with nothing to do says nothing.
configure = cmake/configure.sh $(1) $(2) $(3) $(CMAKE_FLAGS)

# build/, with the test suite where GoogleTest is found whole (AUTO): nothing of the program needs
# GoogleTest.
release_arguments = -DEXERCITII_TESTS=AUTO -DCMAKE_TARGET_MESSAGES=OFF
configure_release = $(call configure,release,build,$(release_arguments))

# build/ with its test suite, which needs GoogleTest. A configuration that found none looks again,
# as GoogleTest may have been installed since; without it, one line says what to install.
tests_configured = grep -qs '^EXERCITII_TESTS_CONFIGURED:INTERNAL=ON$$' build/CMakeCache.txt
define build_release_suite
	@$(configure_release)
	@$(tests_configured) || \
	  cmake/configure.sh --again release build $(release_arguments) $(CMAKE_FLAGS)
	@$(tests_configured) || { \
	  echo "make $@: the tests need GoogleTest, which is not installed (or not whole): install the Debian package libgtest-dev (sudo apt-get install libgtest-dev)" >&2; \
	  exit 1; }
	cmake --build --preset release -j $(JOBS)
endef

# The program and its changelog, nothing else; the manual pages are written when they are
# installed, for the prefix they are installed under.
build:
	@$(configure_release)
	@cmake --build --preset release -j $(JOBS) --target exercitii exercitii_docs

# Builds the program alone and starts it. The first time, CMake shows each step of the build;
# later, with nothing to build, nothing but the program's own text is written.
run:
	@$(configure_release)
	@cmake --build --preset release -j $(JOBS) --target exercitii
	@./build/exercitii

# The suite of build/ (ctest), whose checks of a tool that is not installed are skipped, then the
# browser tests of the page. Without GoogleTest it stops at once and says what to install. The
# browser tests run where Emscripten, Chromium and playwright-core (`make test-tools`) are
# installed; otherwise one line says why they are skipped. Nothing is downloaded.
test:
	$(build_release_suite)
	ctest --preset release
	@if [ "$(WEB_TESTS)" = 0 ]; then \
	  echo "WEB_TESTS=0: the browser tests of the page are skipped"; \
	elif ! command -v emcc >/dev/null || ! { command -v chromium || command -v chromium-browser; } >/dev/null; then \
	  echo "no emcc or no chromium: the browser tests of the page are skipped"; \
	elif [ ! -f node_modules/playwright-core/package.json ]; then \
	  echo "playwright-core is not installed (make test-tools installs it): the browser tests of the page are skipped"; \
	else $(MAKE) --no-print-directory web-test; fi

# The test tools of the page from npm, at the versions of package-lock.json, into node_modules/:
# the one step that needs the registry. No package script runs.
test-tools:
	npm ci --ignore-scripts --no-audit --no-fund

# The whole suite in another build for this processor, in build-<name>/: soft, with the extended
# format computed in software; asan and asan-soft, the x87 and the software format under
# AddressSanitizer and UndefinedBehaviorSanitizer (clang).
native_suites = soft-test asan-test asan-soft-test
$(native_suites): %-test:
	@$(call configure,$*,build-$*,-DEXERCITII_TESTS=ON)
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $*

# The program cross-compiled for 64-bit ARM (g++-aarch64-linux-gnu) or for s390x, a big-endian
# processor (g++-s390x-linux-gnu), in build-<name>/; the suite of the native build runs its
# end-to-end tests against it under qemu-user.
cross_suites = aarch64-test s390x-test
$(cross_suites): %-test:
	$(build_release_suite)
	@$(call configure,$*,build-$*,)
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $*

# The long differential check of the software extended format against the x87 unit: 10^9
# operations of every class over every core (VERIFY_OPERATIONS sets the number per class).
VERIFY_OPERATIONS ?= 1000000000
verify-extended:
	@$(configure_release)
	cmake --build --preset release -j $(JOBS) --target exercitii_verify_extended
	./build/verify/exercitii_verify_extended $(VERIFY_OPERATIONS)

# The series sums of choices 11 and 13, which take stretches of passes at once, against the loop
# of every pass, for every bound up to where the sum stops changing, with the x87 unit and with
# the software format (the suite runs a quick form of the same check).
VERIFY_THREADS ?= 4
verify-series:
	@$(configure_release)
	cmake --build --preset release -j $(JOBS) --target exercitii_verify_series
	./build/verify/exercitii_verify_series all $(VERIFY_THREADS)
	@$(call configure,soft,build-soft,)
	cmake --build --preset soft -j $(JOBS) --target exercitii_verify_series
	./build-soft/verify/exercitii_verify_series all $(VERIFY_THREADS)

# The reader of reals against the rule done step by step: every class of input, and 10^8
# generated numbers (VERIFY_READER_NUMBERS), with the x87 unit and with the software format (the
# suite runs a quick form of the same check).
VERIFY_READER_NUMBERS ?= 100000000
verify-reader:
	@$(configure_release)
	cmake --build --preset release -j $(JOBS) --target exercitii_verify_reader
	./build/verify/exercitii_verify_reader all $(VERIFY_READER_NUMBERS) $(VERIFY_THREADS)
	@$(call configure,soft,build-soft,)
	cmake --build --preset soft -j $(JOBS) --target exercitii_verify_reader
	./build-soft/verify/exercitii_verify_reader all $(VERIFY_READER_NUMBERS) $(VERIFY_THREADS)

# The cases of the differential check that the x87 unit made, replayed by the software format of
# the builds for other processors (REPLAY_BUILDS): 64-bit ARM and s390x under qemu-user, and
# WebAssembly under node, compiled as the page is. `make replay` writes every edge case and
# REPLAY_OPERATIONS random operands of every operation to build/verify/cases.bin and replays the
# file on each build; `make replay-long` replays REPLAY_LONG_OPERATIONS of every operation on each
# build, written straight into REPLAY_PARTS replayers at once (verify/replay.sh).
REPLAY_BUILDS ?= aarch64 s390x web
REPLAY_OPERATIONS ?= 100000
REPLAY_LONG_OPERATIONS ?= 100000000
REPLAY_PARTS ?= $(JOBS)
replayer_aarch64 = build-aarch64/emulated build-aarch64/verify/exercitii_verify_replay
replayer_s390x = build-s390x/emulated build-s390x/verify/exercitii_verify_replay
replayer_web = node build-web/verify/exercitii_verify_replay.js

recorder:
	@$(configure_release)
	cmake --build --preset release -j $(JOBS) --target exercitii_verify_record

replayer-aarch64 replayer-s390x replayer-web: replayer-%:
	@$(call configure,$*,build-$*,)
	cmake --build --preset $* -j $(JOBS) --target exercitii_verify_replay

cases: recorder
	./build/verify/exercitii_verify_record build/verify/cases.bin $(REPLAY_OPERATIONS)

replay: $(REPLAY_BUILDS:%=replay-%)
replay-aarch64 replay-s390x replay-web: replay-%: cases replayer-%
	$(replayer_$*) build/verify/cases.bin

replay-long: $(REPLAY_BUILDS:%=replay-long-%)
replay-long-aarch64 replay-long-s390x replay-long-web: replay-long-%: recorder replayer-%
	verify/replay.sh $(REPLAY_LONG_OPERATIONS) $(REPLAY_PARTS) ./build/verify/exercitii_verify_record \
	  $(replayer_$*)

# cmake --install records what it put in place, without DESTDIR; build/installed_files.txt keeps
# the full paths, and `make uninstall` removes exactly those files.
install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)" --component exercitii
	sed 's|^|$(DESTDIR)|' build/install_manifest_exercitii.txt > build/installed_files.txt

uninstall:
	@test -f build/installed_files.txt || { echo "make uninstall: build/installed_files.txt is missing: nothing was installed from this tree" >&2; exit 1; }
	cmake -DMANIFEST=build/installed_files.txt -P packaging/uninstall.cmake
	rm -f build/installed_files.txt

# The Debian packages, made by dpkg-buildpackage in build/package/ from the source archive of
# `make dist` as the upstream tarball, the source tree left as it is (packaging/package.sh): the
# source package, exercitii_<version>_<arch>.deb, exercitii-web_<version>_all.deb and the
# .changes, with the test suite run by the build (DEB_BUILD_PROFILES=pkg.exercitii.quicktest
# gives it its quick form). `make package PACKAGE_ARCH=arm64` cross-builds the program's package
# alone, without running the suite, into build/package-arm64/.
package_dir = build/package$(if $(PACKAGE_ARCH),-$(PACKAGE_ARCH))
cross_options = -a$(PACKAGE_ARCH) -Pcross,nocheck -B
package:
	packaging/package.sh $(package_dir) -us -uc -j$(JOBS) $(if $(PACKAGE_ARCH),$(cross_options))

# The upstream tarball of the Debian source package, exercitii_<version>.orig.tar.gz, in ORIG_DIR
# (by default the folder that holds this tree, where dpkg-buildpackage looks for it), so that
# `dpkg-buildpackage` works in a clone: the source archive of `make dist`, byte for byte.
ORIG_DIR ?= ..
orig:
	packaging/orig.sh "$(ORIG_DIR)"

# The source archive and the one-file page, named with the version, in build/dist/; reproducible
# with SOURCE_DATE_EPOCH (by default the date of the latest release in CHANGELOG).
dist: web
	packaging/dist.sh build/dist build/web/exercitii.html

# The start of a run against a static C program that writes the same bytes (needs hyperfine).
start-time: build
	bench/start_time.sh build/exercitii

# The web page, one self-contained file: build/web/exercitii.html. Debian's Emscripten finds
# Debian's node modules (acorn) through NODE_PATH, also under a node installed from elsewhere.
export NODE_PATH := $(if $(NODE_PATH),$(NODE_PATH):)/usr/share/nodejs
web:
	@$(call configure,web,build-web,)
	cmake --build --preset web -j $(JOBS)
	mkdir -p build/web
	cp build-web/web/exercitii.html build/web/exercitii.html

# The page's tests in the system's Chromium, driven by playwright-core (npm, pinned in
# package.json and installed by `make test-tools`), against the terminal program built by
# `make build`; their shared scenarios also in the system's Firefox, driven by puppeteer-core,
# where firefox-esr is installed. The figures are drawn from the events of runs of the program
# built natively with the page's observer (web/page_events.cpp).
web-test: build web
	@test -f node_modules/playwright-core/package.json || { \
	  echo "make web-test: playwright-core is not installed: run make test-tools" >&2; exit 1; }
	@cmake --build --preset release -j $(JOBS) --target exercitii_page_events
	node --test tests/web/

# The page's program against the terminal program on many generated sessions, each typed, pasted
# and edited in the page and piped into the terminal program (`make test` runs 80 of them):
# COMPARE_SESSIONS from the seed COMPARE_SEED, about 60 ms each.
COMPARE_SESSIONS ?= 10000
COMPARE_SEED ?= 100000
web-compare: build web
	@test -f node_modules/playwright-core/package.json || { \
	  echo "make web-compare: playwright-core is not installed: run make test-tools" >&2; exit 1; }
	EXERCITII_COMPARE_SESSIONS=$(COMPARE_SESSIONS) EXERCITII_COMPARE_SEED=$(COMPARE_SEED) \
	  node --test tests/web/compare.test.mjs

# Every folder that a build, a test run or a fuzzing run makes: build/ (the page's tests write
# there too), every build-*/ and fuzz-out/. The test tools of `make test-tools` stay in
# node_modules/.
clean:
	rm -rf build build-* fuzz-out
