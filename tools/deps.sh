#!/usr/bin/env bash
# Installs the Debian packages that building (deps.sh build) or testing
# (deps.sh test) needs and that are not installed yet; deps.sh bench adds
# numpy for the engine's peer script (bench/numpy_peer.py).
set -eu
build_pkgs="g++ cmake ninja-build make ccache pkg-config libcairo2-dev libx11-dev fonts-urw-base35"
test_pkgs="$build_pkgs python3 libgtest-dev libgmock-dev libbenchmark-dev gfortran ghostscript xvfb x11-utils proj-bin clang libclang-rt-14-dev"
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
[ -n "$missing" ] || exit 0

# One line of our own instead of the package tool's progress; what the
# tool said is shown only when it fails.
echo "tools/deps.sh: installing the Debian packages$missing"
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Another package tool (on a fresh machine often the one that runs at boot)
# may hold apt's lock: wait for it, up to DEPS_LOCK_WAIT seconds (300 by
# default). apt-get update does not take apt's lock timeout option, so each
# step is tried again, every second, while the lock is held; the option
# covers the install's own later locks. The wait is counted in the seconds
# slept, not read off the clock, whose whole seconds could end it before the
# first second is waited.
lock_wait=${DEPS_LOCK_WAIT:-300}
waited=0
told=""
apt_step() {
  while :; do
    if $sudo_cmd "$@" >"$log" 2>&1; then
      return 0
    fi
    holder=$(grep -m1 -o 'Could not get lock .*' "$log" || true)
    if [ -z "$holder" ] || [ "$waited" -ge "$lock_wait" ]; then
      [ -n "$holder" ] && echo "tools/deps.sh: the package lock is still held after $lock_wait s" >&2
      return 1
    fi
    if [ -z "$told" ]; then
      echo "tools/deps.sh: waiting up to $lock_wait s for another package tool: $holder"
      told=1
    fi
    sleep 1
    waited=$((waited + 1))
  done
}
if ! { apt_step apt-get update -qq &&
  apt_step env DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=10 -qq $missing; }; then
  cat "$log" >&2
  echo "tools/deps.sh: could not install$missing" >&2
  exit 1
fi
