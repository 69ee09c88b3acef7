#!/bin/sh
# Makes the Debian packages in a new folder, the source tree left as it is: the upstream tarball
# exercitii_VERSION.orig.tar.gz (packaging/orig.sh, the source archive of `make dist`) is written
# there and unpacked beside it with debian/ of the sources added, and dpkg-buildpackage runs in
# that tree with the options given. The folder then holds the source package, the binary
# packages and the .changes.
#   packaging/package.sh DESTINATION [dpkg-buildpackage options...]
set -eu
dest=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
version=$("$root/packaging/release.sh" version)
rm -rf "$dest"
"$root/packaging/orig.sh" "$dest" >/dev/null
tar -xzf "$dest/exercitii_$version.orig.tar.gz" -C "$dest"
"$root/packaging/source_tree.sh" "$dest/sources"
mv "$dest/sources/debian" "$dest/exercitii-$version/debian"
rm -rf "$dest/sources"
cd "$dest/exercitii-$version"
dpkg-buildpackage "$@"
