#!/usr/bin/env bash
# Builds and runs the whole test suite twice: optimised, then under
# AddressSanitizer + UndefinedBehaviorSanitizer, then runs every fuzz target
# for a short time (FUZZ_SECONDS each, 20 by default; 0 leaves the fuzz step
# out). JOBS (the number of processors by default) sets how many compile
# jobs, tests and fuzz targets run at a time. The window tests draw on a
# virtual screen of 1280 x 800 pixels (Xvfb) that lives as long as this
# script; it must not reset when its last client leaves (-noreset), or the
# next test's connection can fall into the reset.
set -eu
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOV_TESTS=ON -DQOV_BENCH=ON
cmake --build build/release -j "$jobs"
# Line tables (-g1) are all a sanitizer report needs to name file and line,
# and build the sanitised tree a quarter faster than full debug information.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DQOV_SANITIZE=ON -DQOV_TESTS=ON
cmake --build build/asan -j "$jobs"

xvfb_pid=""
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}
trap stop_xvfb EXIT
# The first free display from :99 on.
start_xvfb() {
  local n
  for n in $(seq 99 160); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    stop_xvfb
  done
  echo "tools/test.sh: could not start Xvfb for the window tests" >&2
  return 1
}
start_xvfb

(cd build/release && ctest --output-on-failure --no-tests=error -j "$jobs")
(cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure --no-tests=error -j "$jobs")

fuzz_seconds=${FUZZ_SECONDS:-20}
if [ "$fuzz_seconds" -gt 0 ]; then
  JOBS=$jobs tools/fuzz.sh "$fuzz_seconds"
fi
