#!/bin/sh
# Installs the component "exercitii" of a build tree into a scratch tree, as a package would, and
# checks that it holds exactly the program, its copyright file, changelog, examples and compressed
# manual page, that the program, the page and every example work, and that the uninstall script
# removes every file and folder of the program's own.
set -eu
cmake=$1
build_dir=$2
source_page=$3
uninstall_script=$4
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage "$cmake" --install "$build_dir" --prefix /usr --component exercitii >/dev/null
files=$(cd "$stage" && find . ! -type d | sort)
expected='./usr/bin/exercitii
./usr/share/doc/exercitii/changelog.gz
./usr/share/doc/exercitii/copyright
./usr/share/doc/exercitii/examples/ecuatii-si-geometrie.in
./usr/share/doc/exercitii/examples/ecuatii-si-geometrie.out
./usr/share/doc/exercitii/examples/numere-intregi.in
./usr/share/doc/exercitii/examples/numere-intregi.out
./usr/share/doc/exercitii/examples/siruri-si-serii.in
./usr/share/doc/exercitii/examples/siruri-si-serii.out
./usr/share/doc/exercitii/examples/sortare.in
./usr/share/doc/exercitii/examples/sortare.out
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

for example in "$stage"/usr/share/doc/exercitii/examples/*.in; do
  "$stage/usr/bin/exercitii" <"$example" | cmp - "${example%.in}.out" || {
    echo "installed example $example gives another output"
    exit 1
  }
done

# The uninstall script removes what the manifest lists, with the staging tree in front of it.
sed "s|^|$stage|" "$build_dir/install_manifest_exercitii.txt" >"$stage.manifest"
trap 'rm -rf "$stage" "$stage.manifest"' EXIT
"$cmake" -DMANIFEST="$stage.manifest" -P "$uninstall_script" >/dev/null
left=$(cd "$stage" && find . ! -type d; find . -type d -name 'exercitii*')
if [ -n "$left" ]; then
  printf 'left after uninstalling:\n%s\n' "$left"
  exit 1
fi
