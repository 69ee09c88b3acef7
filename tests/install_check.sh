#!/bin/sh
# Installs the component "exercitii" of a build tree into a scratch tree, as a package would, and
# checks that it holds exactly the program, its copyright file, changelog, examples with their
# README, compressed manual pages, English and Romanian, and AppStream metadata, that the
# program, the pages (man -L ro shows the Romanian one) and every example work, that the pages
# installed under another prefix name the places under it, and that the uninstall script removes
# every file and folder of the program's own.
set -eu
cmake=$1
build_dir=$2
source_page=$3
uninstall_script=$4
# Everything is written under one folder of the check's own, removed at the end.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
other=$work/other
mkdir "$stage" "$other"

DESTDIR=$stage "$cmake" --install "$build_dir" --prefix /usr --component exercitii >/dev/null
files=$(cd "$stage" && find . ! -type d | sort)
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
./usr/share/man/man1/exercitii.1.gz
./usr/share/man/ro/man1/exercitii.1.gz
./usr/share/metainfo/example.c_seed_f256edbb.exercitii.metainfo.xml'
if [ "$files" != "$expected" ]; then
  printf 'installed:\n%s\nexpected:\n%s\n' "$files" "$expected"
  exit 1
fi

source_dir=$(dirname "$source_page")
gzip -dc "$stage/usr/share/man/man1/exercitii.1.gz" | cmp - "$source_page"
gzip -dc "$stage/usr/share/man/ro/man1/exercitii.1.gz" | cmp - "$source_dir/exercitii.ro.1"
if command -v man >/dev/null 2>&1; then
  for lang in ro en; do
    shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 MANPATH="$stage/usr/share/man" man -L $lang exercitii 2>&1)
    case $lang in ro) heading=NUME ;; *) heading=NAME ;; esac
    if ! printf '%s\n' "$shown" | grep -q "^$heading\$"; then
      printf 'man -L %s exercitii shows:\n%s\n' "$lang" "$shown"
      exit 1
    fi
  done
fi

answer=$(printf '18\n7\n2\n' | "$stage/usr/bin/exercitii" | tail -n 1)
if [ "$answer" != "Ce doriti?=a=b=r=1c=3" ]; then
  printf 'installed program answered: %s\n' "$answer"
  exit 1
fi

for example in "$stage"/usr/share/doc/exercitii/examples/*.in; do
  "$stage/usr/bin/exercitii" <"$example" | cmp - "${example%.in}.out" || {
    echo "installed example $example gives another output"
    exit 1
  }
done

# The uninstall script removes what the manifest lists, with the staging tree in front of it.
sed "s|^|$stage|" "$build_dir/install_manifest_exercitii.txt" >"$work/manifest"
"$cmake" -DMANIFEST="$work/manifest" -P "$uninstall_script" >/dev/null
left=$(cd "$stage" && find . ! -type d; find . -type d -name 'exercitii*')
if [ -n "$left" ]; then
  printf 'left after uninstalling:\n%s\n' "$left"
  exit 1
fi

# Under another prefix the pages name the examples and the copyright file where they are.
DESTDIR=$other "$cmake" --install "$build_dir" --prefix /opt/exercitii-1 --component exercitii \
  >/dev/null
for page in man1/exercitii.1.gz ro/man1/exercitii.1.gz; do
  text=$(gzip -dc "$other/opt/exercitii-1/share/man/$page")
  if printf '%s\n' "$text" | grep -q '/usr/share/doc'; then
    echo "$page installed under /opt/exercitii-1 names /usr/share/doc"
    exit 1
  fi
  for place in 'examples/' 'copyright'; do
    printf '%s\n' "$text" | grep -qF "/opt/exercitii\\-1/share/doc/exercitii/$place" ||
      { echo "$page installed under /opt/exercitii-1 does not name its $place"; exit 1; }
  done
done
