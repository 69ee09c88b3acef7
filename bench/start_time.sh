#!/bin/sh
# The cost of starting a run: a run that only writes the menu (standard input empty), timed by
# hyperfine beside the floor of any program, a statically linked C program that writes the same
# bytes with one write(2). Prints both times and their ratio.
#   bench/start_time.sh [program] [runs]     (default build/exercitii, 3000 runs)
# Needs hyperfine and a C compiler with the static C library (Debian: hyperfine, gcc, libc6-dev).
set -eu
program=${1:-build/exercitii}
runs=${2:-3000}
for tool in hyperfine cc od awk; do
  command -v "$tool" >/dev/null 2>&1 || { echo "start_time.sh: $tool is needed" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# The reference writes, byte for byte, what the program writes, as one string of hexadecimal escapes.
"$program" </dev/null >"$work/menu"
{
  printf '#include <unistd.h>\nstatic const char menu[] = "'
  od -An -v -tx1 "$work/menu" | tr -s ' \n' '  ' | sed 's/^ //; s/ $//; s/ /\\x/g; s/^/\\x/'
  printf '";\nint main(void) {\n'
  printf '  return write(1, menu, sizeof menu - 1) == (ssize_t)(sizeof menu - 1) ? 0 : 1;\n}\n'
} >"$work/reference.c"
cc -O2 -static -o "$work/reference" "$work/reference.c"
"$work/reference" | cmp -s - "$work/menu" || { echo "start_time.sh: the reference writes other bytes" >&2; exit 1; }

cp "$program" "$work/exercitii"
hyperfine --shell=none --warmup 300 --runs "$runs" --style basic \
  --export-csv "$work/times.csv" "$work/reference" "$work/exercitii" >&2
# Columns: command, mean, stddev, median, user, system, min, max (seconds).
# On a busy machine the mean is noisy; the median and the fastest run are steadier.
awk -F, 'NR == 2 { rm = $2; rd = $4; rf = $7 } NR == 3 { pm = $2; pd = $4; pf = $7 }
  END {
    printf "reference  mean %.3f ms  median %.3f ms  fastest %.3f ms\n", rm * 1000, rd * 1000, rf * 1000
    printf "exercitii  mean %.3f ms  median %.3f ms  fastest %.3f ms\n", pm * 1000, pd * 1000, pf * 1000
    printf "ratio      mean %.2f  median %.2f  fastest %.2f\n", pm / rm, pd / rd, pf / rf
  }' "$work/times.csv"
