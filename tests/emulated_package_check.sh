#!/bin/sh
# Runs the end-to-end tests of a native build against the program of a Debian package built for
# another processor, under qemu-user: the package's own program, as dpkg-buildpackage made it.
#   tests/emulated_package_check.sh PACKAGE.deb BUILD_DIR [ctest arguments...]
# BUILD_DIR is a native build with the test suite (`make test` makes build/). The emulator and
# the target's libraries come from Debian's qemu-user and cross toolchain.
set -eu
deb=$1
build_dir=$2
shift 2
arch=$(dpkg-deb --field "$deb" Architecture)
triplet=$(dpkg-architecture -a"$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)
cpu=$(dpkg-architecture -a"$arch" -qDEB_HOST_GNU_CPU 2>/dev/null)
command -v "qemu-$cpu" >/dev/null || { echo "qemu-$cpu is missing (Debian package qemu-user)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"

cat >"$work/exercitii" <<SCRIPT
#!/bin/sh
exec qemu-$cpu -L /usr/$triplet "$work/root/usr/bin/exercitii" "\$@"
SCRIPT
chmod 0755 "$work/exercitii"
# A first run shows that the program runs at all before the whole suite does.
printf '6\n1\n-3\n2\n' | "$work/exercitii" | tail -c 14 | grep -q 'x1=1x2=2$' || {
  echo "the $arch program does not answer choice 6" >&2
  exit 1
}
EXERCITII_PROGRAM_UNDER_TEST="$work/exercitii" ctest --test-dir "$build_dir" --output-on-failure "$@"
