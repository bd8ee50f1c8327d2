#!/usr/bin/env bash
# Installs the Debian packages that building (deps.sh build) or testing
# (deps.sh test) needs and that are not installed yet; deps.sh bench adds
# numpy for the engine's peer script (bench/numpy_peer.py).
set -eu
build_pkgs="g++ cmake ninja-build make ccache pkg-config libcairo2-dev libx11-dev fonts-urw-base35"
test_pkgs="$build_pkgs libgtest-dev libgmock-dev libbenchmark-dev gfortran ghostscript xvfb x11-utils proj-bin clang libclang-rt-14-dev"
case "${1:-build}" in
  build) want=$build_pkgs ;;
  test) want=$test_pkgs ;;
  bench) want="$test_pkgs python3-numpy" ;;
  *) echo "usage: deps.sh build|test|bench" >&2; exit 2 ;;
esac
missing=""
for p in $want; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  # One line of our own instead of the package tool's progress; what the
  # tool said is shown only when it fails.
  echo "tools/deps.sh: installing the Debian packages$missing"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  if ! { $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq $missing; } \
    >"$log" 2>&1; then
    cat "$log" >&2
    echo "tools/deps.sh: could not install$missing" >&2
    exit 1
  fi
fi
