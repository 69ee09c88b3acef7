#!/bin/sh
# Installs the binary packages of a folder with dpkg, as root, checks that the program runs and
# the page and its desktop entry are in place, then removes and purges them and checks that the
# system holds exactly the files and folders it held before. Packages of these names left
# installed by an earlier run are purged first, so that the cycle starts from a system without them.
#   tests/deb_install_check.sh PACKAGE_DIR        (build/package)
set -eu
dir=$1
[ "$(id -u)" = 0 ] || { echo "deb_install_check.sh: dpkg -i needs root" >&2; exit 1; }
program=$(ls "$dir"/exercitii_*_"$(dpkg --print-architecture)".deb)
page=$(ls "$dir"/exercitii-web_*_all.deb)
installed=
for name in exercitii exercitii-web; do
  if dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null | grep -qv '^not-installed$'; then
    installed="$installed $name"
  fi
done
if [ -n "$installed" ]; then
  echo "deb_install_check.sh:$installed installed already; purging first" >&2
  # shellcheck disable=SC2086
  dpkg -P $installed >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  printf 'FAIL: %s\n' "$1"
  status=1
}
# Every name under the folders packages own, and dpkg's own records of packages, but not the
# logs and caches that any installation changes.
snapshot() {
  find /usr /etc /opt /var/lib/dpkg/info /var/lib/dpkg/alternatives -xdev 2>/dev/null | LC_ALL=C sort >"$1"
}
snapshot "$work/before"

dpkg -i "$program" "$page" >"$work/log" 2>&1 || { cat "$work/log"; fail "dpkg -i failed"; }
for path in /usr/bin/exercitii /usr/share/man/man1/exercitii.1.gz /usr/share/doc/exercitii/copyright \
            /usr/share/exercitii/exercitii.html /usr/share/applications/exercitii.desktop \
            /usr/share/icons/hicolor/scalable/apps/exercitii.svg; do
  [ -f "$path" ] || fail "$path is not installed"
done

[ "$(printf '6\n1\n-3\n2\n' | exercitii | tail -c 8)" = 'x1=1x2=2' ] || fail "the installed program does not answer choice 6"
for example in /usr/share/doc/exercitii/examples/*.in; do
  exercitii <"$example" | cmp -s - "${example%.in}.out" || fail "example $example gives another output"
done

dpkg -r exercitii exercitii-web >"$work/log" 2>&1 || { cat "$work/log"; fail "dpkg -r failed"; }
for path in /usr/bin/exercitii /usr/share/exercitii /usr/share/applications/exercitii.desktop; do
  [ ! -e "$path" ] || fail "$path is left after dpkg -r"
done
dpkg -P exercitii exercitii-web >"$work/log" 2>&1 || { cat "$work/log"; fail "dpkg -P failed"; }
for name in exercitii exercitii-web; do
  dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null | grep -qv '^not-installed$' &&
    fail "$name is still known to dpkg after dpkg -P"
done
snapshot "$work/after"
if ! cmp -s "$work/before" "$work/after"; then
  fail "the system differs after dpkg -P:
$(diff "$work/before" "$work/after" | grep '^[<>]' | head -n 20)"
fi
exit $status
