#!/bin/sh
# Checks packaging/dist.sh: the source archive and the page are named with the version, the
# archive holds the sources and no build output, nor the Debian packaging (debian/, which the
# Debian source package adds to the archive as its upstream tarball), the page is the one given,
# and a second run, from another folder under umask 0002, gives the same bytes.
#   tests/dist_check.sh PAGE        (build/web/exercitii.html, from `make web`)
set -eu
page=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
version=$("$root/packaging/release.sh" version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  printf 'FAIL: %s\n' "$1"
  status=1
}
"$root/packaging/dist.sh" "$work/one" "$page" >/dev/null
(umask 0002 && cd / && "$root/packaging/dist.sh" "$work/two" "$page" >/dev/null)
for name in "exercitii-$version.tar.gz" "exercitii-$version.html"; do
  [ -f "$work/one/$name" ] || { fail "no $name"; continue; }
  cmp -s "$work/one/$name" "$work/two/$name" || fail "$name differs when made again under umask 0002"
done
cmp -s "$work/one/exercitii-$version.html" "$page" || fail "the page is not $page"
list=$(tar -tzf "$work/one/exercitii-$version.tar.gz")
for want in CMakeLists.txt CHANGELOG LICENSE packaging/release.sh terminal/main.cpp; do
  printf '%s\n' "$list" | grep -qx "exercitii-$version/$want" || fail "the archive lacks $want"
done
built=$(printf '%s\n' "$list" | grep -E "^exercitii-$version/(build|node_modules|fuzz-out)" || true)
[ -z "$built" ] || fail "the archive holds build output: $(printf '%s\n' "$built" | head -n 3)"
packaging=$(printf '%s\n' "$list" | grep -E "^exercitii-$version/debian(/|$)" || true)
[ -z "$packaging" ] || fail "the archive holds the Debian packaging: $(printf '%s\n' "$packaging" | head -n 3)"
[ "$(printf '%s\n' "$list" | grep -v "^exercitii-$version/" || true)" = "" ] || fail "files outside exercitii-$version/"
exit $status
