#!/bin/sh
# Makes the Debian packages in a new folder, the source tree left as it is: the source archive
# (packaging/source_archive.sh, the one of `make dist`) becomes the upstream tarball
# exercitii_VERSION.orig.tar.gz, is unpacked beside it with debian/ of the sources added, and
# dpkg-buildpackage runs in that tree with the options given. The folder then holds the source
# package, the binary packages and the .changes.
#   packaging/package.sh DESTINATION [dpkg-buildpackage options...]
set -eu
dest=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
version=$("$root/packaging/release.sh" version)
rm -rf "$dest"
archive=$("$root/packaging/source_archive.sh" "$dest")
mv "$archive" "$dest/exercitii_$version.orig.tar.gz"
tar -xzf "$dest/exercitii_$version.orig.tar.gz" -C "$dest"
"$root/packaging/source_tree.sh" "$dest/sources"
mv "$dest/sources/debian" "$dest/exercitii-$version/debian"
rm -rf "$dest/sources"
cd "$dest/exercitii-$version"
dpkg-buildpackage "$@"
