#!/bin/sh
# Builds the Debian package of a build tree into a scratch directory and checks its control fields
# and that it holds exactly the program, its copyright file and its compressed manual page. Skipped (77) without
# dpkg-deb.
set -eu
cpack=$1
build_dir=$2
command -v dpkg-deb >/dev/null 2>&1 || exit 77
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
set -- "$out"/exercitii_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "expected one exercitii_*.deb in $out"
  ls -l "$out"
  exit 1
fi
deb=$1

files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
expected='./usr/bin/exercitii
./usr/share/doc/exercitii/copyright
./usr/share/man/man1/exercitii.1.gz'
if [ "$files" != "$expected" ]; then
  printf 'packaged:\n%s\nexpected:\n%s\n' "$files" "$expected"
  exit 1
fi

for field in Package Version Architecture Maintainer Section Description Depends; do
  if [ -z "$(dpkg-deb --field "$deb" "$field")" ]; then
    echo "control field $field is empty"
    exit 1
  fi
done
dpkg-deb --field "$deb" Depends | grep -q 'libc6' || { echo "Depends lacks libc6"; exit 1; }
