#!/bin/sh
# Writes the upstream tarball of the Debian source package, exercitii_VERSION.orig.tar.gz, into a
# folder, by default the one that holds the source tree, where dpkg-buildpackage looks for it,
# and prints its path. It is the source archive of `make dist` (packaging/source_archive.sh),
# the same bytes for the same SOURCE_DATE_EPOCH.
#   packaging/orig.sh [DESTINATION]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:-$root/..}
version=$("$root/packaging/release.sh" version)
mkdir -p "$dest"
dest=$(cd "$dest" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
archive=$("$root/packaging/source_archive.sh" "$work")
mv "$archive" "$dest/exercitii_$version.orig.tar.gz"
echo "$dest/exercitii_$version.orig.tar.gz"
