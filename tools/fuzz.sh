#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer (build/fuzz) and
# runs each for the given number of seconds on its kept corpus, several at a
# time, then reports per target the executions and executions per second.
# Any crash, sanitizer report, leak, out-of-memory, hang (over 20 s) or failed
# check fails the run; its input is left in build/fuzz/artifacts/<target>/
# (copy it to tests/data/fuzz/<target>/ once mended, so that ctest replays
# it). A slow unit (an input over 10 s, left there as slow-unit-*) is
# reported with its seconds but fails nothing: on a busy machine every input
# is slower.
#   usage: tools/fuzz.sh SECONDS [TARGET...]   (JOBS: targets at a time)
set -eu
cd "$(dirname "$0")/.."
seconds=${1:?usage: tools/fuzz.sh SECONDS [TARGET...]}
shift
jobs=${JOBS:-$(nproc)}
export CCACHE_BASEDIR="$PWD"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOV_FUZZ=ON \
  -DQOV_TESTS=OFF -DQOV_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" --target qov_fuzz_targets

if [ $# -gt 0 ]; then
  targets="$*"
else
  targets=$(cd fuzz && ls fuzz_*.cpp | sed -e 's/^fuzz_//' -e 's/\.cpp$//')
fi
mkdir -p build/fuzz/logs
run_one() {
  local t=$1 work=build/fuzz/corpus/$1 art=build/fuzz/artifacts/$1/
  local dict=()
  mkdir -p "$work" "$art" "fuzz/corpus/$t"
  [ -f "fuzz/dict/$t.dict" ] && dict=("-dict=fuzz/dict/$t.dict")
  # New inputs go to the work corpus; the kept corpus is only read.
  "build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$art" "${dict[@]}" "$work" "fuzz/corpus/$t" \
    </dev/null >"build/fuzz/logs/$t.log" 2>&1
}
failed=""
running=0
for t in $targets; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

printf '%-16s %12s %10s  %s\n' target executions exec/s result
slow=""
for t in $targets; do
  log=build/fuzz/logs/$t.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  # libFuzzer ends a run that found a fault before its "Done" line and leaves
  # the input (crash-, leak-, oom-, timeout-); any artifact but a slow unit
  # fails, also one an earlier run left.
  if ! grep -q '^Done' "$log" || ls "build/fuzz/artifacts/$t/" 2>/dev/null | grep -v '^slow-unit-' | grep -q .; then
    result="FAILED (see $log and build/fuzz/artifacts/$t/)"
    failed="$failed $t"
  else
    result=ok
  fi
  printf '%-16s %12s %10s  %s\n' "$t" "${runs:-?}" "${rate:-?}" "$result"
  # The slow units of this run: "Slowest unit: N s:", then the line that
  # names the file it was written to.
  slow=$slow$(awk -v t="$t" '/^Slowest unit: /{s = $3}
    /Test unit written to .*slow-unit-/{sub(/.*Test unit written to /, ""); printf "%-16s %4s s  %s\n", t, s, $0}' \
    "$log" 2>/dev/null; echo x)
  slow=${slow%x}
done
if [ -n "$slow" ]; then
  echo "slow units (not failures):"
  printf '%s' "$slow"
fi
if [ -n "$failed" ]; then
  echo "fuzz: failures in:$failed" >&2
  exit 1
fi
