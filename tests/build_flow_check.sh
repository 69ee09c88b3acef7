#!/bin/sh
# The Makefile as a new user meets it, in a copy of the sources: the first `make run` shows each
# step of the build and then the program, on a machine where GoogleTest is only partly installed
# (its CMake files without its libraries); a later `make run` writes nothing but the program's
# text and `make` nothing at all. Without GoogleTest, `make test` stops at once and names the
# package to install, and neither that nor tests required by hand stop `make` and `make run`.
# The flags given to one make apply to it alone: the next make finds the GoogleTest installed.
# Skipped (77) without make, or when the suite tests another build (EXERCITII_PROGRAM_UNDER_TEST).
set -eu
source_dir=$1
[ -z "${EXERCITII_PROGRAM_UNDER_TEST:-}" ] || exit 77
command -v make >/dev/null 2>&1 || exit 77
unset MAKEFLAGS MFLAGS MAKELEVEL
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  printf '%s\n' "$1"
  exit 1
}

mkdir "$work/src"
(cd "$source_dir" && tar -cf - --exclude=./.git --exclude='./build*' --exclude=./node_modules \
  --exclude=./fuzz-out .) | (cd "$work/src" && tar -xf -)

# GoogleTest's CMake files, copied from where they are installed (or, without them, written as
# CMake writes them), with no library beside them.
fake=$work/gtest
config=
for dir in /usr/lib/*/cmake/GTest /usr/lib/cmake/GTest; do
  if [ -d "$dir" ]; then
    config=$dir
    break
  fi
done
if [ -n "$config" ]; then
  mkdir -p "$fake/${config#/usr/}"
  cp "$config"/* "$fake/${config#/usr/}/"
  gtest_dir=$fake/${config#/usr/}
else
  gtest_dir=$fake/lib/cmake/GTest
  mkdir -p "$gtest_dir"
  cat >"$gtest_dir/GTestConfig.cmake" <<'CMAKE'
message(FATAL_ERROR "The imported target \"GTest::gtest\" references the file
   \"${CMAKE_CURRENT_LIST_DIR}/../../libgtest.a\"
but this file does not exist.")
CMAKE
fi

cd "$work/src"
jobs=3
answers() { printf '18\n7\n2\n'; }
first=$(answers | make JOBS=$jobs CMAKE_FLAGS=-DGTest_DIR="$gtest_dir" run 2>&1) ||
  fail "the first make run failed with GoogleTest partly installed:
$first"
echo "$first" | grep -q 'Building CXX object' || fail "the first make run shows no step of the build:
$first"
program=$(answers | ./build/exercitii)
case "$first" in
*"$program") ;;
*) fail "the first make run does not end with the program's text:
$first" ;;
esac
again=$(answers | make JOBS=$jobs run 2>&1)
[ "$again" = "$program" ] || fail "make run with nothing to build writes more than the program:
$again"
make JOBS=$jobs >/dev/null 2>&1 || fail "make failed after make run"
quiet=$(make JOBS=$jobs 2>&1)
[ -z "$quiet" ] || fail "make with nothing to build writes:
$quiet"

if tested=$(make JOBS=$jobs CMAKE_FLAGS=-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON test 2>&1); then
  fail "make test passed without GoogleTest:
$tested"
fi
echo "$tested" | grep -q 'install the Debian package libgtest-dev' ||
  fail "make test without GoogleTest does not name libgtest-dev:
$tested"
make JOBS=$jobs >/dev/null 2>&1 || fail "make failed after make test without GoogleTest"
# The flags applied to that make alone: the next one, given none, finds GoogleTest again.
! grep -q '^CMAKE_DISABLE_FIND_PACKAGE_GTest' build/CMakeCache.txt ||
  fail "the flags of make test stayed in build/ for the next make"
grep -qx 'EXERCITII_TESTS_CONFIGURED:INTERNAL=ON' build/CMakeCache.txt ||
  fail "make after make test without GoogleTest does not find the GoogleTest installed"

# The tests required by hand, which fails here, leave the cache so; make configures again.
if cmake --preset release -DEXERCITII_TESTS=ON -DGTest_DIR="$gtest_dir" >"$work/required.txt" 2>&1; then
  fail "tests required without GoogleTest did not fail"
fi
grep -q 'libgtest-dev' "$work/required.txt" || fail "tests required by hand do not name libgtest-dev"
after=$(answers | make JOBS=$jobs run 2>/dev/null) || fail "make run failed after the tests were required"
case "$after" in
*"$program") ;;
*) fail "make run after the tests were required gives:
$after" ;;
esac
[ "$(answers | ./build/exercitii | tail -n 1)" = "Ce doriti?=a=b=r=1c=3" ] ||
  fail "the program built gives another answer"
