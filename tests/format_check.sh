#!/bin/sh
# Every C++ source and header of the tree in the one format of .clang-format, by Debian's
# clang-format 14 (package clang-format-14): another version formats some constructs otherwise.
# Each line that differs is reported with its file (clang-format-14 -i FILE mends it), and the
# check fails; skipped (77) without clang-format-14.
cd "$(dirname "$0")/.." || exit 1
command -v clang-format-14 >/dev/null 2>&1 || {
  echo "clang-format-14 is not installed: the C++ sources are not checked"
  exit 77
}
find . \( -path './build*' -o -path ./node_modules -o -path ./fuzz-out -o -path './obj-*' \
          -o -path ./debian \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print |
  sort | xargs clang-format-14 --dry-run --Werror
