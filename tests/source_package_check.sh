#!/bin/sh
# The Debian source package as a packager makes it from a clean clone of the repository: `make
# orig` writes the upstream tarball beside the clone, `dpkg-buildpackage -S` then builds the
# source package with no change to the upstream sources, and the tarball is the source archive of
# `make dist`, the same bytes made twice. Everything is written under one folder of the check's
# own, removed at the end.
#   tests/source_package_check.sh [REPOSITORY]        (the repository of this tree)
set -eu
repository=$(cd "${1:-$(dirname "$0")/..}" && git rev-parse --show-toplevel)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  printf 'FAIL: %s\n' "$1"
  status=1
}

git clone --quiet --no-local --no-hardlinks "$repository" "$work/clone"
version=$("$work/clone/packaging/release.sh" version)
orig=$work/exercitii_$version.orig.tar.gz
# Without the tarball the source package cannot be built: that is what `make orig` is for.
if (cd "$work/clone" && dpkg-buildpackage -S -us -uc -d >"$work/without.log" 2>&1); then
  fail "dpkg-buildpackage -S built a source package without an upstream tarball"
fi
make -C "$work/clone" --no-print-directory orig >"$work/orig.log" 2>&1 || {
  cat "$work/orig.log"
  fail "make orig failed"
}
[ -f "$orig" ] || fail "make orig wrote no $orig"
cp "$orig" "$work/first.tar.gz"
make -C "$work/clone" --no-print-directory orig ORIG_DIR="$work/again" >/dev/null 2>&1 || fail "make orig ORIG_DIR=... failed"
cmp -s "$orig" "$work/again/$(basename "$orig")" || fail "two runs of make orig differ"
(cd "$work/clone" && packaging/source_archive.sh "$work/dist" >/dev/null) || fail "the source archive of make dist failed"
cmp -s "$orig" "$work/dist/exercitii-$version.tar.gz" || fail "the tarball of make orig is not the source archive of make dist"

(cd "$work/clone" && dpkg-buildpackage -S -us -uc -d >"$work/source.log" 2>&1) || {
  tail -n 30 "$work/source.log"
  fail "dpkg-buildpackage -S failed in the clone after make orig"
}
debian_version=$(cd "$work/clone" && dpkg-parsechangelog -S Version)
dsc=$work/exercitii_$debian_version.dsc
[ -f "$dsc" ] || fail "no $(basename "$dsc")"
[ -f "$work/exercitii_$debian_version.debian.tar.xz" ] || fail "no exercitii_$debian_version.debian.tar.xz"
cmp -s "$orig" "$work/first.tar.gz" || fail "dpkg-buildpackage -S changed the upstream tarball"
# The source package unpacks to the clone's files, with no patch of the upstream sources.
if [ -f "$dsc" ]; then
  dpkg-source --no-check -x "$dsc" "$work/unpacked" >/dev/null
  [ ! -e "$work/unpacked/debian/patches" ] || fail "the source package patches the upstream sources"
  (cd "$work/clone" && git ls-files) | sort >"$work/tracked"
  # dpkg-source keeps quilt's state in .pc/, which is not part of the sources.
  (cd "$work/unpacked" && find . -path ./.pc -prune -o \( -type f -o -type l \) -print | sed 's|^\./||' | sort) >"$work/unpacked.list"
  cmp -s "$work/tracked" "$work/unpacked.list" || {
    diff "$work/tracked" "$work/unpacked.list" | head -n 20
    fail "the source package does not hold exactly the files of the clone"
  }
  while read -r file; do
    cmp -s "$work/clone/$file" "$work/unpacked/$file" || fail "$file differs in the source package"
  done <"$work/tracked"
fi
[ "$status" = 0 ] && echo "source package $(basename "$dsc") built from a clean clone with make orig"
exit $status
