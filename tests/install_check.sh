#!/bin/sh
# Installs the component "exercitii" of a build tree into a scratch tree, as a package would, and
# checks that it holds exactly the program, its copyright file and its compressed manual page, and
# that the program and the page work.
set -eu
cmake=$1
build_dir=$2
source_page=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage "$cmake" --install "$build_dir" --prefix /usr --component exercitii >/dev/null
files=$(cd "$stage" && find . ! -type d | sort)
expected='./usr/bin/exercitii
./usr/share/doc/exercitii/copyright
./usr/share/man/man1/exercitii.1.gz'
if [ "$files" != "$expected" ]; then
  printf 'installed:\n%s\nexpected:\n%s\n' "$files" "$expected"
  exit 1
fi

gzip -dc "$stage/usr/share/man/man1/exercitii.1.gz" | cmp - "$source_page"

answer=$(printf '18\n7\n2\n' | "$stage/usr/bin/exercitii" | tail -n 1)
if [ "$answer" != "Ce doriti?=a=b=r=1c=3" ]; then
  printf 'installed program answered: %s\n' "$answer"
  exit 1
fi
