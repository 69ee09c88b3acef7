#!/bin/sh
# Regenerates fuzz/recorded/ and the fuzzer's seed corpus fuzz/corpus/ from the inputs of the
# end-to-end tests. The test suite runs with every input it gives the built program recorded, and
# the recording replaces fuzz/recorded/, which the end-of-input test cuts at every byte. The
# corpus is the recording minimised by the fuzz target (libFuzzer's -merge=1): the fewest inputs,
# smallest first, that together reach every feature of the recording. Run it after adding
# end-to-end tests, and commit both directories. It needs clang, as fuzz/run.sh does.
set -eu
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

recorded=$(mktemp -d)
trap 'rm -rf "$recorded"' EXIT
EXERCITII_RECORD_INPUTS="$recorded" ctest --preset release >/dev/null

rm -rf fuzz/recorded
mkdir fuzz/recorded
find "$recorded" -type f -name '????????????????' -exec cp {} fuzz/recorded/ \;
echo "fuzz/recorded: $(find fuzz/recorded -type f | wc -l) inputs"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
rm -rf fuzz/corpus
mkdir fuzz/corpus
./build-fuzz/fuzz/exercitii_fuzz -merge=1 fuzz/corpus fuzz/recorded </dev/null 2>/dev/null
echo "fuzz/corpus: $(find fuzz/corpus -type f | wc -l) inputs"
