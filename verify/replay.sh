#!/bin/sh
# The long replay of the differential check on one build: the x87 unit's cases written straight
# into that build's replayers, in parts side by side, so that no file holds them:
#   verify/replay.sh COUNT PARTS RECORDER REPLAYER...
# COUNT random operands of every operation (and every edge case) in PARTS parts, each written by
# `RECORDER - COUNT PART PARTS` into `REPLAYER... -` through a pipe. A part cut short, by either
# side, reaches the replayer as a file cut short. Writes the cases replayed and the mismatches per
# operation summed over the parts, the first mismatches of each part, and the time; exits 1 on
# any mismatch, 2 when a part failed otherwise.
set -eu
count=$1
parts=$2
recorder=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
start=$(date +%s)
part=0
while [ "$part" -lt "$parts" ]; do
  (
    status=0
    "$recorder" - "$count" "$part" "$parts" | "$@" - >"$work/out.$part" 2>"$work/err.$part" ||
      status=$?
    echo "$status" >"$work/status.$part"
  ) &
  part=$((part + 1))
done
wait

status=0
part=0
while [ "$part" -lt "$parts" ]; do
  part_status=$(cat "$work/status.$part")
  grep '^mismatch: ' "$work/out.$part" || true
  if [ "$part_status" -gt 1 ]; then
    echo "part $part of $parts: exit status $part_status" >&2
    cat "$work/err.$part" >&2
  fi
  [ "$part_status" -le "$status" ] || status=$part_status
  part=$((part + 1))
done
cat "$work"/out.* | awk '
  / replayed, [0-9]+ mismatches$/ && $1 != "total:" {
    name = substr($1, 1, length($1) - 1)
    if (!(name in cases)) order[n++] = name
    cases[name] += $2
    mismatches[name] += $4
  }
  END {
    for (i = 0; i < n; i++) {
      total += cases[order[i]]
      all += mismatches[order[i]]
      printf "%s: %.0f replayed, %.0f mismatches\n", order[i], cases[order[i]], mismatches[order[i]]
    }
    printf "total: %.0f cases replayed, %.0f mismatches\n", total, all
  }'
echo "$* on $parts parts: $(($(date +%s) - start)) s"
exit "$status"
