#!/bin/sh
# The longest legitimate runs in both extended formats: builds the x87 build (build/) and the
# software build (build-soft/), runs the benchmark of each five times, and writes each run's
# ratio to its plain loop and the ratio of the software format to the x87 one, then the three
# ratios that have targets, each beside its target.
# EXERCITII_BENCH_PREFIX runs each benchmark under a command of its own, such as "taskset -c 3"
# to keep it on one core of a busy machine.
set -eu
cd "$(dirname "$0")/.."
for preset in release soft; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target exercitii_long_runs_bench -j "${JOBS:-8}" >/dev/null
done
run() {
  out=$(mktemp)
  ${EXERCITII_BENCH_PREFIX:-} "$1"/bench/exercitii_long_runs_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=csv >/dev/null 2>&1
  grep '_median' "$out"
  rm -f "$out"
}
x87=$(run build)
soft=$(run build-soft)
# CSV: name,iterations,real_time,cpu_time,...; the medians only.
median() { echo "$1" | awk -F, -v n="\"$2_median\"" '$1 == n { print $4 }'; }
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
    l=$(median "$x87" "$loop")
    echo "$name / $loop: $(echo "$h $l" | awk '{ printf "%.2fx", $1 / $2 }')"
  done
  echo "$name software / x87: $(echo "$s $h" | awk '{ printf "%.2fx", $1 / $2 }')  ($h ms, $s ms)"
done
ratio() { echo "$1 $2" | awk '{ printf "%.2fx", $1 / $2 }'; }
echo
echo "ratio                                                  now     target"
echo "choice 13 (16777215), x87 build / plain x87 loop:      $(ratio "$(median "$x87" Choice13)" "$(median "$x87" Choice13/PlainLoop)")  <= 1.3x"
echo "choice 13 (16777215), software / x87:                  $(ratio "$(median "$soft" Choice13)" "$(median "$x87" Choice13)")  <= 2x"
echo "choice 20 (16777216 numbers), software / x87:          $(ratio "$(median "$soft" Choice20)" "$(median "$x87" Choice20)")  <= 1.5x"
