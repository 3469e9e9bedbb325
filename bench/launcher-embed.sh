#!/usr/bin/env bash
# How long embedding a 20 MB tree takes: packing it (pack_tree), assembling
# the file that includes the packed bytes, and linking the launcher with it.
# Uses the objects of an existing build (run the build first).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/cmake/standalone
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# build/game topped up with incompressible filler to 20 MiB.
cp -r build/game "$tmp/tree"
have=$(find "$tmp/tree" -type f -printf '%s\n' | awk '{s+=$1} END {print s}')
want=$((20 * 1024 * 1024))
if ((have < want)); then head -c $((want - have)) /dev/urandom >"$tmp/tree/filler.bin"; fi

ms() { echo $((($2 - $1) / 1000000)); }
t0=$(date +%s%N)
"$build/conch_pack_tree" "$tmp/tree" "$tmp/embed" >/dev/null
t1=$(date +%s%N)
sed -e "s|@CONCH_TREE_BLOB@|$tmp/embed/tree.blob|" -e "s|@CONCH_TREE_INDEX@|$tmp/embed/tree.index|" \
  standalone/src/embedded_tree.S.in >"$tmp/embedded_tree.S"
gcc -c "$tmp/embedded_tree.S" -o "$tmp/embedded_tree.o"
t2=$(date +%s%N)
g++ -o "$tmp/conch-cove" "$build"/CMakeFiles/conch-cove.dir/src/main.cpp.o \
  "$build"/CMakeFiles/conch-cove.dir/src/embedded_tree.cpp.o "$tmp/embedded_tree.o" \
  "$build/libconch_launcher.a" -lcrypto -pthread
t3=$(date +%s%N)
"$build/conch_pack_tree" "$tmp/tree" "$tmp/embed" >/dev/null
t4=$(date +%s%N)
"$tmp/conch-cove" -version >/dev/null

echo "tree: $(find "$tmp/tree" -type f | wc -l) files, $(stat -c %s "$tmp/embed/tree.blob") bytes"
echo "pack (first time):         $(ms "$t0" "$t1") ms"
echo "assemble (.incbin):        $(ms "$t1" "$t2") ms"
echo "link:                      $(ms "$t2" "$t3") ms"
echo "pack again, unchanged:     $(ms "$t3" "$t4") ms (nothing rewritten, nothing relinked)"
echo "total for a changed tree:  $(ms "$t0" "$t3") ms"
