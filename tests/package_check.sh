#!/bin/sh
# Checks what `make package` made: the binary packages hold the program, its manual pages, the
# copyright file, the changelog, the examples and its AppStream metadata, and the page with its
# desktop entry, icon and AppStream metadata, valid as installed; their control fields, the
# page's Static-Built-Using naming the emscripten installed, the copyright file and the
# metadata naming the licences of what the page holds; a Depends on the C library that matches the newest symbol version the program needs;
# lintian --pedantic on the .changes showing no tag that is not overridden; and a second build
# from the source package, in another folder under umask 0002 and without the test suite, giving
# the same bytes.
#   tests/package_check.sh PACKAGE_DIR        (build/package)
set -eu
dir=$(cd "$1" && pwd)
set -- "$dir"/exercitii_*.changes
[ $# -eq 1 ] && [ -f "$1" ] || { echo "expected one exercitii_*.changes in $dir" >&2; exit 1; }
changes=$1
status=0
fail() {
  printf 'FAIL: %s\n' "$1"
  status=1
}
field() { dpkg-deb --field "$1" "$2"; }
files() { dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' | sed 's|^\./||' | sort; }

set -- "$dir"/exercitii_*_*.deb
program=$1
set -- "$dir"/exercitii-web_*_all.deb
page=$1
for want in usr/bin/exercitii usr/share/man/man1/exercitii.1.gz usr/share/man/ro/man1/exercitii.1.gz \
            usr/share/doc/exercitii/copyright usr/share/doc/exercitii/changelog.gz \
            usr/share/doc/exercitii/changelog.Debian.gz \
            usr/share/doc/exercitii/examples/README usr/share/doc/exercitii/examples/sortare.in \
            usr/share/doc/exercitii/examples/sortare.out usr/share/lintian/overrides/exercitii \
            usr/share/metainfo/example.c_seed_f256edbb.exercitii.metainfo.xml; do
  files "$program" | grep -qx "$want" || fail "$(basename "$program") lacks $want"
done
for want in usr/share/exercitii/exercitii.html usr/share/applications/exercitii.desktop \
            usr/share/icons/hicolor/scalable/apps/exercitii.svg usr/share/doc/exercitii-web/copyright \
            usr/share/metainfo/example.c_seed_f256edbb.exercitii_web.metainfo.xml; do
  files "$page" | grep -qx "$want" || fail "$(basename "$page") lacks $want"
done
outside=$(files "$program" | grep -v -E '^usr/(bin/exercitii$|share/(man|doc/exercitii|lintian/overrides|metainfo)/)' || true)
[ -z "$outside" ] || fail "$(basename "$program") holds files of no one's: $outside"

for deb in "$program" "$page"; do
  for name in Package Version Architecture Maintainer Section Priority Description Depends Multi-Arch; do
    [ -n "$(field "$deb" "$name")" ] || fail "$(basename "$deb"): control field $name is empty"
  done
  [ "$(field "$deb" Multi-Arch)" = foreign ] || fail "$(basename "$deb"): Multi-Arch is not foreign"
done
field "$page" Depends | grep -q 'sensible-utils' || fail "exercitii-web does not depend on sensible-utils"
emscripten=$(dpkg-query -W -f '${source:Package} (= ${source:Version})' emscripten)
[ "$(field "$page" Static-Built-Using)" = "$emscripten" ] ||
  fail "exercitii-web: Static-Built-Using is '$(field "$page" Static-Built-Using)', not '$emscripten'"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$program" "$work/root"
dpkg-deb -x "$page" "$work/root"

# The copyright file of the page names every holder of the notices that the page carries
# (packaging/page-notices.txt) and their licences, and none of the libraries of the toolchain
# that the page does not hold (musl's mathematics and stdio, dlmalloc).
copyright=$work/root/usr/share/doc/exercitii-web/copyright
holders=$(sed -n 's/^ *Copyright\( ([cC])\)\{0,1\} [0-9][0-9, -]* //p' "$(dirname "$0")/../packaging/page-notices.txt")
[ -n "$holders" ] || fail "packaging/page-notices.txt names no copyright holder"
old_ifs=$IFS
IFS='
'
for wanted in $holders "libc++, libc++abi and compiler-rt" "University of Illinois/NCSA" \
              "LLVM exception to the Apache"; do
  grep -q -F "$wanted" "$copyright" || fail "the copyright file of exercitii-web does not name $wanted"
done
IFS=$old_ifs
for unwanted in "Sun Microsystems" "David Schultz" "Moshier" "dlmalloc" "Doug Lea"; do
  ! grep -q -F "$unwanted" "$copyright" || fail "the copyright file of exercitii-web names $unwanted, which the page does not hold"
done
metainfo=$work/root/usr/share/metainfo/example.c_seed_f256edbb.exercitii_web.metainfo.xml
grep -q -F '<project_license>MIT AND (MIT OR NCSA) AND Apache-2.0 WITH LLVM-exception</project_license>' "$metainfo" ||
  fail "the page's metainfo names other licences: $(grep project_license "$metainfo")"

# The AppStream metadata of both packages, installed together, with the desktop entry that the
# page's names, and the desktop entry itself.
sh "$(dirname "$0")/metadata_check.sh" appstream-tree "$work/root" || fail "appstreamcli validate-tree"
sh "$(dirname "$0")/metadata_check.sh" desktop "$work/root/usr/share/applications/exercitii.desktop" ||
  fail "desktop-file-validate exercitii.desktop"

# The newest version of the C library's symbols that the program needs is the one it depends on.
needed=$(readelf --version-info --wide "$work/root/usr/bin/exercitii" |
  sed -n 's/.*Name: GLIBC_\([0-9][0-9.]*\).*/\1/p' | sort -t . -k 1,1n -k 2,2n -k 3,3n | tail -n 1)
depends=$(field "$program" Depends | tr ',' '\n' | sed -n 's/^ *libc6 (>= \([0-9.]*\)).*/\1/p')
[ -n "$needed" ] && [ "$needed" = "$depends" ] ||
  fail "the program needs GLIBC_$needed, the package depends on libc6 (>= $depends)"

# Every tag lintian shows is a failure: the overridden ones are not shown.
report=$(lintian --pedantic --display-info --fail-on none "$changes" 2>&1 |
  grep -v '^running with root privileges is not recommended!$' || true)
[ -z "$report" ] || fail "lintian --pedantic -I $(basename "$changes"):
$report"

# The same packages from the source package, elsewhere and under another umask.
(
  umask 0002
  cd "$work"
  dpkg-source --no-check -x "$dir"/exercitii_*.dsc again >/dev/null
  cd again
  DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b -Pnocheck >"$work/rebuild.log" 2>&1
) || { tail -n 30 "$work/rebuild.log"; fail "the second build failed"; }
for deb in "$program" "$page"; do
  cmp -s "$deb" "$work/$(basename "$deb")" || {
    fail "$(basename "$deb") differs when built again under umask 0002"
    command -v diffoscope >/dev/null && diffoscope "$deb" "$work/$(basename "$deb")" | head -n 40
  }
done
exit $status
