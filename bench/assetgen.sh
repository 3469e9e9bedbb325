#!/usr/bin/env bash
# Times a full run of the asset generator (every registered generator) and
# compares it with the 10-second budget; shows each generator's share.
# usage: bash bench/assetgen.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
budget=10
cmake -S . -B build/cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/cmake --target assetgen -j2 >/dev/null
exe=build/cmake/assetgen/assetgen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

TIMEFORMAT='%R %U'
best=""
bestcpu=""
for i in $(seq "$runs"); do
  rm -rf "$out/gen" "$out/review"
  read -r wall cpu < <({ time "$exe" --out "$out/gen" --review "$out/review" >"$out/log"; } 2>&1)
  printf 'run %d: %.2f s wall, %.2f s CPU\n' "$i" "$wall" "$cpu"
  sed 's/^assetgen: /    /' "$out/log"
  if [ -z "$best" ] || awk -v t="$wall" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$wall; bestcpu=$cpu; fi
done
printf 'full asset generation: best %.2f s wall (%.2f s CPU) of %d runs, budget %d s -> %s\n' \
  "$best" "$bestcpu" "$runs" "$budget" \
  "$(awk -v t="$best" -v b="$budget" 'BEGIN { print (t < b) ? "within" : "OVER" }')"
printf 'delivered: %d files, %s\n' "$(find "$out/gen" -type f | wc -l)" "$(du -sh "$out/gen" | cut -f1)"
