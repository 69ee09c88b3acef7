#!/bin/sh
# Writes the source archive exercitii-VERSION.tar.gz into a folder and prints its path: the
# release archive of `make dist`, and the upstream tarball of the Debian source package, so
# without the Debian packaging (debian/), which the source package adds. Two runs with the same
# SOURCE_DATE_EPOCH (by default the date of the release, packaging/release.sh) give the same
# bytes: names sorted, one owner, modes and times set.
#   packaging/source_archive.sh DESTINATION
set -eu
dest=$1
root=$(cd "$(dirname "$0")/.." && pwd)
version=$("$root/packaging/release.sh" version)
: "${SOURCE_DATE_EPOCH:=$("$root/packaging/release.sh" epoch)}"
name=exercitii-$version
mkdir -p "$dest"
dest=$(cd "$dest" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/packaging/source_tree.sh" "$work/$name"
rm -rf "$work/$name/debian"
(cd "$work" && LC_ALL=C tar --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
  --numeric-owner -cf - "$name") | gzip -9n >"$dest/$name.tar.gz"
chmod 0644 "$dest/$name.tar.gz"
touch -d "@$SOURCE_DATE_EPOCH" "$dest/$name.tar.gz"
echo "$dest/$name.tar.gz"
