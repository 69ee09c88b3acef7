#!/bin/sh
# Regenerates the fuzzer's seed corpus, fuzz/corpus/, from the inputs of the end-to-end tests: the
# test suite runs with every input it gives the built program recorded, and the recording
# replaces the corpus. Run it after adding end-to-end tests, and commit the result.
set -eu
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

recorded=$(mktemp -d)
trap 'rm -rf "$recorded"' EXIT
EXERCITII_RECORD_INPUTS="$recorded" ctest --preset release >/dev/null

rm -rf fuzz/corpus
mkdir fuzz/corpus
find "$recorded" -type f -name '????????????????' -exec cp {} fuzz/corpus/ \;
echo "fuzz/corpus: $(find fuzz/corpus -type f | wc -l) inputs"
