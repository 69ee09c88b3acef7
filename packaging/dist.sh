#!/bin/sh
# Writes the source archive exercitii-VERSION.tar.gz and the web page exercitii-VERSION.html into
# a folder. Two runs with the same SOURCE_DATE_EPOCH (by default the date of the latest entry of
# debian/changelog) give the same bytes: names sorted, one owner, modes and times set.
#   packaging/dist.sh DESTINATION PAGE
set -eu
dest=$1
page=$2
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$root/debian/changelog")
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  date=$(sed -n 's/^ -- .*>  //p' "$root/debian/changelog" | head -n 1)
  SOURCE_DATE_EPOCH=$(date -d "$date" +%s)
fi
name=exercitii-$version
mkdir -p "$dest"
dest=$(cd "$dest" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/packaging/source_tree.sh" "$work/$name"
(cd "$work" && LC_ALL=C tar --sort=name --format=gnu --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
  --numeric-owner -cf - "$name") | gzip -9n >"$dest/$name.tar.gz"
cp "$page" "$dest/$name.html"
chmod 0644 "$dest/$name.tar.gz" "$dest/$name.html"
touch -d "@$SOURCE_DATE_EPOCH" "$dest/$name.tar.gz" "$dest/$name.html"
echo "$dest/$name.tar.gz"
echo "$dest/$name.html"
