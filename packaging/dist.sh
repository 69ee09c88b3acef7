#!/bin/sh
# Writes the source archive exercitii-VERSION.tar.gz (packaging/source_archive.sh) and the web
# page exercitii-VERSION.html into a folder. Two runs with the same SOURCE_DATE_EPOCH (by default
# the date of the release, packaging/release.sh) give the same bytes.
#   packaging/dist.sh DESTINATION PAGE
set -eu
dest=$1
page=$2
root=$(cd "$(dirname "$0")/.." && pwd)
version=$("$root/packaging/release.sh" version)
: "${SOURCE_DATE_EPOCH:=$("$root/packaging/release.sh" epoch)}"
export SOURCE_DATE_EPOCH
"$root/packaging/source_archive.sh" "$dest"
dest=$(cd "$dest" && pwd)
cp "$page" "$dest/exercitii-$version.html"
chmod 0644 "$dest/exercitii-$version.html"
touch -d "@$SOURCE_DATE_EPOCH" "$dest/exercitii-$version.html"
echo "$dest/exercitii-$version.html"
