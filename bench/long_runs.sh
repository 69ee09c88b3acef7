#!/bin/sh
# The longest legitimate runs in both extended formats: builds the x87 build (build/) and the
# software build (build-soft/), runs the benchmark of each in several processes, and writes each
# run's ratio to its plain loop and the ratio of the software format to the x87 one, then the
# three ratios that have targets, each beside its target.
# A time is the median of every repetition of every process. The processes of the two builds
# take turns, so that a change in the machine's load falls on both, and each process has an
# address layout of its own, which moves a loop's timing by a tenth or more on some processors.
# EXERCITII_BENCH_PROCESSES sets the number of processes per build (5 unless told);
# EXERCITII_BENCH_PREFIX runs each benchmark under a command of its own, such as "taskset -c 3"
# to keep it on one core of a busy machine.
set -eu
cd "$(dirname "$0")/.."
for preset in release soft; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target exercitii_long_runs_bench -j "${JOBS:-8}" >/dev/null
done
x87=$(mktemp)
soft=$(mktemp)
trap 'rm -f "$x87" "$soft"' EXIT
# Appends each repetition of one process to $2 as "name,cpu_time" lines.
run() {
  out=$(mktemp)
  ${EXERCITII_BENCH_PREFIX:-} "$1"/bench/exercitii_long_runs_bench --benchmark_repetitions=5 \
    --benchmark_out="$out" --benchmark_out_format=csv >/dev/null 2>&1
  # CSV: name,iterations,real_time,cpu_time,...; the repetitions only, not their aggregates.
  awk -F, '$1 ~ /^"/ && $1 !~ /_(mean|median|stddev|cv)"$/ { gsub(/"/, "", $1); print $1 "," $4 }' \
    "$out" >>"$2"
  rm -f "$out"
}
i=0
while [ "$i" -lt "${EXERCITII_BENCH_PROCESSES:-5}" ]; do
  run build "$x87"
  run build-soft "$soft"
  i=$((i + 1))
done
median() {
  awk -F, -v n="$2" '$1 == n { print $2 }' "$1" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { echo "$1 $2" | awk '{ printf "%.2fx", $1 / $2 }'; }
echo "run                      x87 build             software build"
for name in Choice13 Choice20 Choice12; do
  case $name in
    Choice13) loops="Choice13/PlainLoop" ;;
    Choice20) loops="Choice20/PlainLoop Choice20/StrtofLoop" ;;
    Choice12) loops="Choice12/PlainLoop" ;;
  esac
  h=$(median "$x87" "$name")
  s=$(median "$soft" "$name")
  for loop in $loops; do
    echo "$name / $loop: $(ratio "$h" "$(median "$x87" "$loop")")"
  done
  echo "$name software / x87: $(ratio "$s" "$h")  ($h ms, $s ms)"
done
echo
echo "ratio                                                  now     target"
echo "choice 13 (16777215), x87 build / plain x87 loop:      $(ratio "$(median "$x87" Choice13)" "$(median "$x87" Choice13/PlainLoop)")  <= 1.3x"
echo "choice 13 (16777215), software / x87:                  $(ratio "$(median "$soft" Choice13)" "$(median "$x87" Choice13)")  <= 2x"
echo "choice 20 (16777216 numbers), software / x87:          $(ratio "$(median "$soft" Choice20)" "$(median "$x87" Choice20)")  <= 1.5x"
