#!/bin/sh
# Builds a fuzz target and fuzzes it for a bounded time:
#   fuzz/run.sh [seconds [jobs [target]]]        (default: 120 seconds, one job, session)
# The targets:
#   session       the whole program in-process (preset fuzz, build-fuzz/), from the committed
#                 seeds in fuzz/corpus/ with the dictionary fuzz/exercitii.dict
#   session-soft  the same with the extended format computed in software (preset fuzz-soft,
#                 build-fuzz-soft/)
#   arithmetic    the x87 and the software extended format compared operation by operation
#                 (preset fuzz), from no seeds
# The seeds are only read; what the fuzzer adds goes to a temporary directory that is removed at
# the end. Exits non-zero on any finding: a crash, a sanitizer report, a leak, a difference, a run
# slower than EXERCITII_FUZZ_TIMEOUT seconds (default 10) or above EXERCITII_FUZZ_RSS_MB of memory
# (default 1024). The input of each finding is kept in fuzz-out/; replay one with the target's
# program, such as
#   build-fuzz/fuzz/exercitii_fuzz fuzz-out/<file>
# With more than one job, libFuzzer runs that many fuzzing processes side by side (-fork).
set -eu
seconds=${1:-120}
jobs=${2:-1}
target=${3:-session}
timeout=${EXERCITII_FUZZ_TIMEOUT:-10}
rss_mb=${EXERCITII_FUZZ_RSS_MB:-1024}
cd "$(dirname "$0")/.."
case $seconds$jobs in
  *[!0-9]*) seconds= ;;
esac
case $target in
  session) preset=fuzz program=exercitii_fuzz ;;
  session-soft) preset=fuzz-soft program=exercitii_fuzz ;;
  arithmetic) preset=fuzz program=exercitii_fuzz_arithmetic ;;
  *) seconds= ;;
esac
if [ -z "$seconds" ] || [ "$jobs" -lt 1 ]; then
  echo "usage: fuzz/run.sh [seconds [jobs [session|session-soft|arithmetic]]]" >&2
  exit 2
fi

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz/run.sh: clang++ is needed (Debian packages clang and libclang-rt-14-dev)" >&2
  exit 2
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
mkdir -p fuzz-out

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
if [ "$program" = exercitii_fuzz ]; then
  set -- "$work" fuzz/corpus -dict=fuzz/exercitii.dict
else
  set -- "$work"
fi
set -- "$@" \
  -max_total_time="$seconds" \
  -timeout="$timeout" \
  -rss_limit_mb="$rss_mb" \
  -artifact_prefix=fuzz-out/ \
  -print_final_stats=1
if [ "$jobs" -gt 1 ]; then
  # In fork mode libFuzzer goes on after a timeout, a memory excess or a crash unless told not to.
  set -- "$@" -fork="$jobs" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0
fi
status=0
"./build-$preset/fuzz/$program" "$@" </dev/null || status=$?
if [ "$status" -ne 0 ]; then
  echo "fuzz/run.sh: finding (libFuzzer exit status $status); the input is in fuzz-out/" >&2
  exit 1
fi
echo "fuzz/run.sh: $target: no finding in ${seconds} s on ${jobs} job(s)"
