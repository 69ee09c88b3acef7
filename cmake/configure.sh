#!/bin/sh
# Configures the build folder of a CMake preset for the Makefile, unless it already holds the
# configuration that the same call made:
#   cmake/configure.sh [--again] PRESET FOLDER [CMAKE ARGUMENTS...]
# What the configuration was made from (the arguments, EXERCITII_WERROR, CMakePresets.json) and
# the cache it left are recorded in FOLDER/makefile-configuration. When any of them differs, the
# folder is configured afresh (--fresh): flags given once apply once, a configuration made by
# hand is made again, and one that failed is tried again; --again configures it afresh anyway.
# CMake's own output is left out, its warnings and errors shown.
set -eu
again=no
if [ "${1:-}" = --again ]; then
  again=yes
  shift
fi
preset=$1
dir=$2
shift 2
record=$dir/makefile-configuration

state() {
  printf '%s\n' "$*" "${EXERCITII_WERROR:-}"
  cksum <CMakePresets.json
  { cksum <"$dir/CMakeCache.txt"; } 2>/dev/null || true
}

if [ "$again" = no ] && [ -f "$record" ] && [ "$(state "$@")" = "$(cat "$record")" ]; then
  exit 0
fi
rm -f "$record"
cmake --preset "$preset" --fresh --log-level=WARNING "$@" >/dev/null
state "$@" >"$record"
