#!/bin/sh
# Reads a built program with readelf and checks the hardening of a release build: a
# position-independent executable, relocations bound at start (BIND_NOW) in a read-only segment
# (GNU_RELRO), calls of the stack protector and, where objdump is installed, the control-flow
# protection instructions (endbr64) at the start of the program's functions on x86-64. Skipped
# (77) without readelf.
set -eu
program=$1
cf_protection=${2:-yes}
command -v readelf >/dev/null 2>&1 || exit 77
status=0
fail() {
  echo "$program: $1"
  status=1
}

header=$(readelf --file-header --wide "$program")
dynamic=$(readelf --dynamic --wide "$program")
segments=$(readelf --program-headers --wide "$program")
symbols=$(readelf --dyn-syms --wide "$program")

echo "$header" | grep -q 'Type:[[:space:]]*DYN' || fail "not a position-independent executable"
echo "$dynamic" | grep -q 'FLAGS_1).*PIE' || fail "no PIE flag"
echo "$segments" | grep -q 'INTERP' || fail "no program interpreter: not an executable"
echo "$dynamic" | grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1\).*NOW' || fail "relocations not bound at start (BIND_NOW)"
echo "$segments" | grep -q 'GNU_RELRO' || fail "no read-only relocation segment (GNU_RELRO)"
echo "$symbols" | grep -q '__stack_chk_fail' || fail "no stack protector (__stack_chk_fail)"
# The program carries no CET marking where the C library's start files lack it (Debian 12): the
# linker marks a program only when every object it links is marked. The instructions are there.
if [ "$cf_protection" = yes ] && command -v objdump >/dev/null 2>&1 &&
  echo "$header" | grep -q 'X86-64'; then
  objdump -d --no-show-raw-insn --disassemble=main "$program" | grep -q 'endbr64' ||
    fail "no control-flow protection instructions (endbr64) at main"
fi
exit $status
