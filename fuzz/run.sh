#!/bin/sh
# run.sh SECONDS: builds the libFuzzer target (when needed) and fuzzes the translation
# core for SECONDS seconds, starting from the seed corpus. Fails on any crash,
# sanitizer report, leak, out-of-memory or input that takes longer than 5 seconds;
# the input that caused it is left in the artifacts directory (printed at the end).
#
# Environment: C2BAS_FUZZ_BUILD  build directory (default: <repo>/build-fuzz)
#              C2BAS_FUZZ_JOBS   parallel fuzzing processes (default: 1)
#              C2BAS_FUZZ_KEEP_GOING=1  with several jobs: go on after a fault to
#                                collect more of them (the run still fails)
set -eu
seconds=${1:?usage: run.sh SECONDS}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${C2BAS_FUZZ_BUILD:-$root/build-fuzz}
jobs=${C2BAS_FUZZ_JOBS:-1}

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DC2BAS_FUZZ=ON -DC2BAS_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
processors=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" --target c2bas_fuzz -j"$(( processors < 8 ? processors : 8 ))"

fuzzer=$build/fuzz/c2bas_fuzz
work=$build/fuzz-corpus        # inputs found by this and earlier runs
artifacts=$build/fuzz-artifacts/$(date +%Y%m%d-%H%M%S)-$$   # this run's faults only
mkdir -p "$work" "$artifacts"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# The regression inputs must pass before anything new is searched.
if [ -n "$(ls "$here/regressions" 2>/dev/null)" ]; then
  echo "== regression inputs"
  regressions=0
  "$fuzzer" -timeout=5 -rss_limit_mb=2560 "$here"/regressions/* || regressions=1
  if [ "$regressions" -ne 0 ] && [ "${C2BAS_FUZZ_KEEP_GOING:-0}" != 1 ]; then
    echo "a regression input fails" >&2
    exit 1
  fi
fi

echo "== fuzzing for $seconds s"
set -- -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2560 -max_len=8192 -len_control=0 \
  -dict="$here/c.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 -print_funcs=0
if [ "$jobs" -gt 1 ]; then
  ignore=0
  [ "${C2BAS_FUZZ_KEEP_GOING:-0}" = 1 ] && ignore=1
  set -- "$@" -fork="$jobs" -ignore_crashes=$ignore -ignore_timeouts=$ignore -ignore_ooms=$ignore
fi
status=0
"$fuzzer" "$@" "$work" "$here/corpus" || status=$?
if [ "$status" -ne 0 ] || [ "${regressions:-0}" -ne 0 ] || [ -n "$(ls "$artifacts")" ]; then
  echo "fuzzing found a fault (exit status $status); inputs in $artifacts:" >&2
  ls -l "$artifacts" >&2
  exit 1
fi
echo "== no fault found"
