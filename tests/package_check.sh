#!/bin/sh
# Builds the Debian package of a build tree into a scratch directory and checks its control fields,
# that it holds exactly the program, its copyright file, changelog, examples, compressed manual
# page and lintian overrides, that a second build with the same SOURCE_DATE_EPOCH gives the same
# bytes, and, where lintian is installed, that lintian reports no error and no warning. Skipped
# (77) without dpkg-deb.
set -eu
cpack=$1
build_dir=$2
command -v dpkg-deb >/dev/null 2>&1 || exit 77
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

export SOURCE_DATE_EPOCH=1766404800
"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out/again" >/dev/null
set -- "$out"/exercitii_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "expected one exercitii_*.deb in $out"
  ls -l "$out"
  exit 1
fi
deb=$1

files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
expected='./usr/bin/exercitii
./usr/share/doc/exercitii/changelog.gz
./usr/share/doc/exercitii/copyright
./usr/share/doc/exercitii/examples/README
./usr/share/doc/exercitii/examples/ecuatii-si-geometrie.in
./usr/share/doc/exercitii/examples/ecuatii-si-geometrie.out
./usr/share/doc/exercitii/examples/numere-intregi.in
./usr/share/doc/exercitii/examples/numere-intregi.out
./usr/share/doc/exercitii/examples/siruri-si-serii.in
./usr/share/doc/exercitii/examples/siruri-si-serii.out
./usr/share/doc/exercitii/examples/sortare.in
./usr/share/doc/exercitii/examples/sortare.out
./usr/share/lintian/overrides/exercitii
./usr/share/man/man1/exercitii.1.gz
./usr/share/man/ro/man1/exercitii.1.gz'
if [ "$files" != "$expected" ]; then
  printf 'packaged:\n%s\nexpected:\n%s\n' "$files" "$expected"
  exit 1
fi

for field in Package Version Architecture Maintainer Section Description Depends Multi-Arch; do
  if [ -z "$(dpkg-deb --field "$deb" "$field")" ]; then
    echo "control field $field is empty"
    exit 1
  fi
done
dpkg-deb --field "$deb" Depends | grep -q 'libc6' || { echo "Depends lacks libc6"; exit 1; }
[ "$(dpkg-deb --field "$deb" Multi-Arch)" = foreign ] || { echo "Multi-Arch is not foreign"; exit 1; }

cmp "$deb" "$out/again/$(basename "$deb")" || { echo "two builds of the package differ"; exit 1; }

if command -v lintian >/dev/null 2>&1; then
  # Tags of the levels error and warning only; the overrides are in the package.
  report=$(lintian --fail-on error,warning "$deb" 2>&1) || {
    printf 'lintian:\n%s\n' "$report"
    exit 1
  }
  if printf '%s\n' "$report" | grep -q '^[EW]: '; then
    printf 'lintian:\n%s\n' "$report"
    exit 1
  fi
fi
