#!/bin/sh
# How fast the console reads numbers: choice 20 on a file of 16777216 numbers (bench/
# choice20_input.cpp) in the x87 build (build/) and in the software build (build-soft/), beside
# a C loop that converts the same file with strtof (bench/strtof_loop.cpp) and beside cat.
# Each time is the processor time of one process, user and system together: the median of
# several processes, and the fastest of them; the processes of the four commands take turns, so
# that a change in the machine's load falls on all of them. Writes MB/s and the ratios to the strtof loop and to cat,
# then the page's time for 100000 pasted numbers where the browser tests have measured it
# (build/web/speed.txt).
# EXERCITII_BENCH_PROCESSES sets the number of processes per command (7 unless told);
# EXERCITII_BENCH_PREFIX runs each command under a command of its own, such as "taskset -c 3".
set -eu
cd "$(dirname "$0")/.."
for preset in release soft; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target exercitii exercitii_choice20_input \
    exercitii_strtof_loop exercitii_cpu_time -j "${JOBS:-8}" >/dev/null
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
input="$work/choice20.txt"
build/bench/exercitii_choice20_input >"$input"
# The answer is the same in both builds, and the loop reads every number of the file.
answer=$(build/exercitii <"$input" | tail -c 40 | sed 's/.*Ma=//')
soft_answer=$(build-soft/exercitii <"$input" | tail -c 40 | sed 's/.*Ma=//')
[ "$answer" = "$soft_answer" ] || { echo "read_speed.sh: the builds answer $answer and $soft_answer" >&2; exit 1; }
timer=build/bench/exercitii_cpu_time
i=0
while [ "$i" -lt "${EXERCITII_BENCH_PROCESSES:-7}" ]; do
  ${EXERCITII_BENCH_PREFIX:-} $timer "$input" build/exercitii >>"$work/x87"
  ${EXERCITII_BENCH_PREFIX:-} $timer "$input" build-soft/exercitii >>"$work/soft"
  ${EXERCITII_BENCH_PREFIX:-} $timer "$input" build/bench/exercitii_strtof_loop >>"$work/strtof"
  ${EXERCITII_BENCH_PREFIX:-} $timer "$input" cat >>"$work/cat"
  i=$((i + 1))
done
median() {
  sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
fastest() { sort -g "$1" | head -n 1; }
megabytes=$(wc -c <"$input" | awk '{ print $1 / 1e6 }')
processes=${EXERCITII_BENCH_PROCESSES:-7}
echo "choice 20 with 16777216 numbers, $megabytes MB, answer Ma=$answer; processor time of $processes processes each"
# One table for the medians and one for the fastest process of each command, which other work on
# a shared machine disturbs least.
for kind in median fastest; do
  echo "$kind $megabytes $($kind "$work/x87") $($kind "$work/soft") $($kind "$work/strtof") $($kind "$work/cat")"
done | awk '
  function speed(t) { return t > 0 ? sprintf("%8.0f MB/s", mb / t) : "       - MB/s" }
  function ratio(a, b) { return b > 0 ? sprintf("%6.2fx", a / b) : "     -" }
  {
    mb = $2
    printf "%-8s                time      speed         / strtof loop   / cat\n", $1
    printf "x87 build           %7.3f s  %s     %s        %s\n", $3, speed($3), ratio($3, $5), ratio($3, $6)
    printf "software build      %7.3f s  %s     %s        %s\n", $4, speed($4), ratio($4, $5), ratio($4, $6)
    printf "strtof loop         %7.3f s  %s     %s        %s\n", $5, speed($5), ratio($5, $5), ratio($5, $6)
    printf "cat                 %7.3f s  %s\n\n", $6, speed($6)
    if ($1 == "median") { x = $3; s = $4; t = $5 }
  }
  END {
    printf "ratio of the medians                    now     target\n"
    printf "x87 build / strtof loop:             %s   <= 0.30x\n", ratio(x, t)
    printf "software build / x87 build:          %s   <= 1.25x\n", ratio(s, x)
  }'
if [ -f build/web/speed.txt ] && grep -q '^paste of 100000 numbers' build/web/speed.txt; then
  echo
  echo "the page (build/web/speed.txt, last run of the browser tests):"
  grep '^paste of 100000 numbers' build/web/speed.txt | tail -n 1
else
  echo
  echo "the page: no time yet for 100000 pasted numbers (make web-test writes build/web/speed.txt)"
fi
