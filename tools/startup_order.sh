#!/usr/bin/env bash
# Writes tools/startup_order.ld: the linker script that places the functions a
# start-and-quit of qov runs (start-up to the main menu, 9999) side by side at
# the head of its code, so that starting the program maps a few pages of code
# instead of pages all over it. Run it on an optimised build after changing
# what the start-up does (it needs valgrind); a stale list only loses that
# locality, the program links and runs the same.
#   tools/startup_order.sh [build dir, default build/release]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/release}
out=tools/startup_order.ld
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && printf '\n9999\n' | valgrind -q --tool=callgrind --demangle=no \
   --callgrind-out-file="$work/profile" "$OLDPWD/$build/qov" >/dev/null 2>&1)
{
  echo "/* The code that a start-and-quit of qov runs, first and side by side"
  echo "   (written by tools/startup_order.sh; qov is compiled with one section"
  echo "   per function). */"
  echo "SECTIONS"
  echo "{"
  echo "  .text.startup_path :"
  echo "  {"
  # The functions of the profile (fn= and cfn= lines), each once, sorted so
  # that the file changes only with the code: the C++ ones (ours and the C++
  # library's, each in its own section; the C library's are not).
  sed -n 's/^c\{0,1\}fn=([0-9]*) //p' "$work/profile" | sed "s/'[0-9]*\$//" |
    grep -E '^_Z[A-Za-z0-9_.$]*$' | LC_ALL=C sort -u | awk '{ print "    *(.text." $0 ")" }'
  echo "  }"
  echo "}"
  echo "INSERT BEFORE .text;"
} > "$out"
echo "$out: $(grep -c '^    \*' "$out") functions"
