#!/usr/bin/env bash
# Writes the seed inputs of every fuzz target into the folder given (one
# sub-folder per target): the real files of tests/data (and ../shared/data
# when present) behind the selector byte of each format that reads them,
# plus small hand-made files of the layouts that have no fixture.
set -eu
cd "$(dirname "$0")/.."
out=${1:?usage: make_seeds.sh OUTDIR}
data=tests/data
shared=../../shared/data
[ -d "$shared" ] || shared=/nonexistent
n=0
# seed TARGET SELECTOR-BYTE FILE...
seed() {
  local target=$1 sel=$2
  shift 2
  mkdir -p "$out/$target"
  for f in "$@"; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    { printf "\\x$(printf %02x "$sel")"; head -c 3000 "$f"; } >"$out/$target/seed_$n"
  done
}
text() {  # text TARGET SELECTOR TEXT
  local t
  t=$(mktemp)
  printf '%b' "$3" >"$t"
  seed "$1" "$2" "$t"
  rm -f "$t"
}
raw() {  # raw TARGET TEXT: a target without a selector byte
  mkdir -p "$out/$1"
  n=$((n + 1))
  printf '%b' "$2" >"$out/$1/seed_$n"
}

tables=("$data"/fault_layouts/layout_{100_1,100_2,200_1,300_1,313_1,320_1,323_1,400_1,400_2}.txt "$data"/columnfile/*.txt)
for k in $(seq 0 12); do seed fault_table "$k" "${tables[@]}"; done

# Etchecopar: EM, EF, EMP, EFP, EMB.
seed etchecopar 0 "$data"/fault_layouts/layout_100_3.txt
seed etchecopar 1 "$data"/fault_layouts/layout_100_4.txt
seed etchecopar 2 "$data"/fault_layouts/layout_400_3.txt
seed etchecopar 3 "$data"/fault_layouts/layout_400_4.txt
text etchecopar 4 " 'Bedding'\n 'strike' 'dip' 'dd' 'pitch' 'pd' 'typ' 'id' 'sstrat' 'dstrat'\n 30 60 E 40 S N 1 10 20\n 200 30 W 10 S D 2 15 25\n"
text etchecopar 1 " Field data\n  30     60     E   40   S        N                                  1\n  450\n"

text trend_plunge 0 " 'TP test'\n 'dipdir' 'dip' 'trend' 'plunge' 'mvt' 'id'\n 90 30 90 35 1 11\n 30 40 210 0 2 12\n 90 50 90 45 2 13\n"
text trend_plunge 1 " 'TP test'\n 'dip' 'dipdir' 'plunge' 'trend' 'mvt' 'id'\n 30 90 35 90 1 11\n 40 30 0 210 2 12\n"

for k in 0 1 2 3 4; do
  seed cmt "$k" "$data"/C200604092050A.ndk "$data"/cmt_samples.dek "$data"/stress_cmt10.ndk "$data"/stress_cmt4.dek \
    "$shared"/*.ndk
done

seed fpfit 0 "$data"/fpfit_letters.txt "$data"/fpfit_lines.txt
seed hash 0 "$data"/hash_lines.txt
text gfcda 0 "    -1.5060.0   30\n  1234.25 5.5   0\n"

text stress_table 0 " 'example'\n 'theta' 'phi' 'psi' 'r0'\n 370 100 10 0.3\n 10 20 30 0.5\n"
text stress_table 1 " 'example'\n 'theta' 'phi' 'psi' 'r0' 'x' 'y'\n 10 20 30 0.5 1.5 -2.5\n"
text stress_table 2 " 'example'\n 'theta' 'phi' 'psi' 'r0' 'x' 'y' 'z'\n 10 20 30 0.5 1.5 -2.5 10\n"
text stress_table 3 " 'axes'\n 'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0'\n 0 90 0 0 90 0 0.5\n 30 10 120 0 210 80 0.25\n"
text stress_table 4 " 'PT'\n 'a1' 'p1' 'a3' 'p3'\n 0 90 90 0\n 30 10 210 80\n"
text stress_table 5 " 'axes'\n 'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0' 'x' 'y'\n 0 90 0 0 90 0 0.5 1 2\n"
text stress_table 6 " 'axes'\n 'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0' 'x' 'y' 'z'\n 0 90 0 0 90 0 0.5 1 2 3\n"
text stress_table 7 " 'PT'\n 'a1' 'p1' 'a3' 'p3' 'x' 'y' 'z'\n 0 90 90 0 1 2 3\n 30 10 210 80 4 5 6\n"
raw colour_table "3\n0 100 100 100 'White'\n1 0 0 0 'Black'\n2 100 0 0 'Red'\n3 0 100 0 'Green'\n"
raw colour_table "18\n$(for k in $(seq 0 18); do printf '%d %d 50 %d "c%d"\\n' $k $((k * 5)) $((100 - k * 5)) $k; done)"

raw ps_settings " 1 'A4 portrait'\n  \n"
raw ps_settings " 4 'Letter landscape'\n"
raw ps_settings "7\n"

raw window_settings " 1 1\n    \n"
raw window_settings " 4 0\n"

# Files saved with a UTF-8 byte order mark before their first line, and files
# without data (no byte, blank lines): read as the same files without the
# mark, and as no data that leave the loaded set alone.
marked() {  # marked TARGET SELECTOR FILE: the file behind a byte order mark
  local t
  t=$(mktemp)
  { printf '\xef\xbb\xbf'; cat "$3"; } >"$t"
  seed "$1" "$2" "$t"
  rm -f "$t"
}
marked fault_table 0 "$data"/fault_layouts/layout_100_1.txt
marked fault_table 5 "$data"/fault_layouts/layout_313_1.txt
marked etchecopar 0 "$data"/fault_layouts/layout_100_3.txt
marked etchecopar 1 "$data"/fault_layouts/layout_100_4.txt
marked cmt 2 "$data"/C200604092050A.ndk
marked cmt 3 "$data"/stress_cmt10.ndk
marked cmt 4 "$data"/stress_cmt4.dek
text stress_table 0 "\xef\xbb\xbf 'example'\n 'theta' 'phi' 'psi' 'r0'\n 10 20 30 0.5\n"
text stress_table 4 "\xef\xbb\xbf 'PT'\n 'a1' 'p1' 'a3' 'p3'\n 30 10 210 80\n"
for k in 0 1 2 3 4; do
  text cmt "$k" ""
  text cmt "$k" "\n  \n"
  text etchecopar "$k" ""
done
text fault_table 0 ""
text stress_table 0 ""
text stress_table 4 "\n\n"
text stress_table 7 ""
text trend_plunge 0 ""

# Files that hold no datum: a title alone, a title and column names, a first
# datum cut short, the end record first, a catalogue cut inside its first
# event: read as no data that leave the loaded set alone.
cut() {  # cut TARGET SELECTOR FILE LINES: the first lines of the file
  local t
  t=$(mktemp)
  head -n "$4" "$3" >"$t"
  seed "$1" "$2" "$t"
  rm -f "$t"
}
title=" 'Nothing to read'\n"
names="$title 'a' 'b' 'c' 'd' 'e' 'f' 'g' 'h' 'i' 'j'\n"
for k in 0 5 10; do
  text fault_table "$k" "$title"
  text fault_table "$k" "$names"
  text fault_table "$k" "$names 30\n"
done
for k in 0 1 2 3 4; do text etchecopar "$k" "$title"; done
for k in 0 2 4; do
  text etchecopar "$k" "$names"
  text etchecopar "$k" "$names 30\n"
done
for k in 1 3; do text etchecopar "$k" "$title  450\n"; done
for k in 0 1; do
  text trend_plunge "$k" "$title"
  text trend_plunge "$k" "$names"
  text trend_plunge "$k" "$names 30\n"
done
for k in 0 4 7; do
  text stress_table "$k" "$title"
  text stress_table "$k" "$names"
  text stress_table "$k" "$names 30\n"
done
for lines in 1 2 3; do
  for k in 0 1; do cut cmt "$k" "$data"/cmt_samples.dek "$lines"; done
  cut cmt 4 "$data"/stress_cmt4.dek "$lines"
done
for lines in 1 2 3 4; do
  for k in 2 3; do cut cmt "$k" "$data"/stress_cmt10.ndk "$lines"; done
done

# Files cut inside a line, as a download or a copy that stops: the first
# lines of the file, then the first characters of the next, without its end
# of line. The whole records before the cut are read; the cut one is not.
cutin() {  # cutin TARGET SELECTOR FILE LINES CHARS
  local t
  t=$(mktemp)
  { head -n "$4" "$3"; sed -n "$(($4 + 1))p" "$3" | head -c "$5"; } >"$t"
  seed "$1" "$2" "$t"
  rm -f "$t"
}
for k in 2 3; do cutin cmt "$k" "$data"/stress_cmt10.ndk 9 40; done
cutin cmt 2 "$data"/stress_cmt10.ndk 4 60
cutin cmt 2 "$data"/stress_cmt10.ndk 0 40
for k in 0 1 4; do cutin cmt "$k" "$data"/stress_cmt4.dek 7 40; done
for k in 0 1; do cutin cmt "$k" "$data"/stress_cmt4.dek 3 60; done
cutin fpfit 0 "$data"/fpfit_lines.txt 0 48
cutin fpfit 0 "$data"/fpfit_lines.txt 1 91
cutin hash 0 "$data"/hash_lines.txt 2 40
cutin hash 0 "$data"/hash_lines.txt 0 80
text gfcda 0 "    -1.5060.0   30\n  1234.25 5.5   "
cutin etchecopar 0 "$data"/fault_layouts/layout_100_3.txt 3 20
cutin etchecopar 1 "$data"/fault_layouts/layout_100_4.txt 3 40
cutin etchecopar 3 "$data"/fault_layouts/layout_400_4.txt 3 71
for k in 0 5 6; do cutin fault_table "$k" "$data"/fault_layouts/layout_313_1.txt 3 40; done
text fault_table 0 " 'T'\n 'strike' 'dip' 'rake'\n 10 20 30\n 40 50 -"
text stress_table 0 " 'example'\n 'theta' 'phi' 'psi' 'r0'\n 10 20 30 0.5\n 40 50 -"
text stress_table 4 " 'PT'\n 'a1' 'p1' 'a3' 'p3'\n 0 90 90 0\n 30 10 21"
text trend_plunge 0 " 'TP test'\n 'dipdir' 'dip' 'trend' 'plunge' 'mvt' 'id'\n 90 30 90 30 2 11\n 30 40 30"
text trend_plunge 1 " 'TP test'\n 'dip' 'dipdir' 'plunge' 'trend' 'mvt' 'id'\n 30 90 30 90 2 11\n 40 30 -"

# Sessions of the whole program, from the banner's RETURN on.
sessions=(
  "\n100\n1000\nlayout_100_1.txt\n\n\n\n\n99\n110\n\n9999\n"
  "\n100\n100\n313\n99\n4\n1000\nC200604092050A.ndk\n\n\n99\n101\n1\n1000\n\n\n99\n9999\n"
  "\n100\n3\n1000\nlayout_100_3.txt\n\n\n\n99\n10\n\n\n20\n\n9999\n"
  "\n200\n100\n253\n99\n3\n1000\nstress_cmt4.dek\n\n\n\n99\n210\n\n\n230\n\n\n201\n1\n1000\n\n\n99\n9999\n"
  "\n120\n\n\n\n\n99\n110\n\n\n5100\n\n\n99\n9999\n"
  "\n1\n2\n\n\n\n99\n11\n\n\n99\n12\n\n\n99\n9999\n"
  "\n100\n100\n400\n99\n4\n1000\nlayout_400_4.txt\n\n\n99\n101\n4\n1000\n\n\n99\n100\n100\n150\n99\n"
  "\n100\n1000\nlayout_100_1.txt\n\n\n\n\n99\n111\n51\n2\n52\n3\n101\n\n\n800\n130\n\n61\n3\n100\n0\n20\n\n99\n9999\n"
  "\n100\n100\n313\n99\n4\n1000\nC200604092050A.ndk\n\n\n99\n111\n61\n2\n130\n11\n\n310\n\n\n\n1000\n\n\n20\n\n99\n400\n\n70\n1\n400\n0\n99\n9999\n"
  "\n100\n1000\nlayout_100_1.txt\n\n\n\n\n99\n255\n81\n90\n\n\n100\n\np.ps\n99\n155\n14\n0\n110\n99\n260\n\n63\n1\n\n2\n61\n1\n62\n1\n100\n0\n16\nn\n400\n0\n99\n20\n\n9999\n"
  "\n100\n1000\nlayout_100_1.txt\n\n\n\n\n99\n111\n35\n0\n34\n1\n33\n1\n302\n\n\n200\n0\n71\n120\n201\n0\n303\n0\n20\n\n99\n9999\n"
  "\n100\n100\n313\n99\n4\n1000\nC200604092050A.ndk\n\n\n99\n111\n70\n1\n400\n\n\n401\n0\n61\n2\n300\n0\n20\n\n99\n9999\n"
  "\n200\n100\n253\n99\n3\n1000\nstress_cmt4.dek\n\n\n\n99\n230\n100\n99\n211\n100\n\n\n201\n0\n206\n0\n70\n1\n222\n0\n230\n0\n700\n0\n600\n0\n800\n62\n2\n20\n\n99\n9999\n"
  "\n100\n1000\nlayout_100_1.txt\n\n\n\n\n99\n200\n100\n253\n99\n3\n1000\nstress_cmt4.dek\n\n\n\n99\n300\n100\n\n101\n1\nn\n201\nres2.txt\nn\n7\n\n300\n\n\n99\n99\n9999\n"
)
for s in "${sessions[@]}"; do
  mkdir -p "$out/dialog"
  n=$((n + 1))
  printf '%b' "$s" >"$out/dialog/seed_$n"
done
echo "$n seeds in $out"
