#!/bin/sh
# The release that the sources hold, from the heading of the latest entry of CHANGELOG,
# "exercitii VERSION (YYYY-MM-DD)": its version, its date, or that date as seconds since the
# epoch (midnight, UTC).
#   packaging/release.sh version|date|epoch
set -eu
changelog=$(dirname "$0")/../CHANGELOG
heading=$(sed -n '1{/^exercitii [^ ]* ([0-9]\{4\}-[0-9][0-9]-[0-9][0-9])$/p}' "$changelog")
[ -n "$heading" ] || { echo "release.sh: $changelog does not start with 'exercitii VERSION (YYYY-MM-DD)'" >&2; exit 1; }
version=$(printf '%s\n' "$heading" | sed 's/^exercitii \([^ ]*\) .*/\1/')
date=$(printf '%s\n' "$heading" | sed 's/.*(\(.*\))$/\1/')
case ${1:-} in
  version) printf '%s\n' "$version" ;;
  date) printf '%s\n' "$date" ;;
  epoch) date -u -d "$date" +%s ;;
  *)
    echo "release.sh: version, date or epoch, not '${1:-}'" >&2
    exit 2
    ;;
esac
