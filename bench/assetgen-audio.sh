#!/usr/bin/env bash
# Times the synthesis and encoding of every sound (effects, beds, music) and
# compares it with the 20-second budget; prints what was delivered.
# usage: bash bench/assetgen-audio.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
budget=20
cmake -S . -B build/cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/cmake --target assetgen -j2 >/dev/null
exe=build/cmake/assetgen/assetgen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Wall time is what the budget is about; CPU time shows how much of it was
# ours on a machine shared with other work.
best=""
bestcpu=""
TIMEFORMAT='%R %U'
for i in $(seq "$runs"); do
  rm -rf "$out/gen" "$out/review"
  read -r wall cpu < <({ time "$exe" --only audio --out "$out/gen" --review "$out/review" >/dev/null; } 2>&1)
  printf 'run %d: %.2f s wall, %.2f s CPU\n' "$i" "$wall" "$cpu"
  if [ -z "$best" ] || awk -v t="$wall" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$wall; bestcpu=$cpu; fi
done
printf 'sound synthesis + encoding: best %.2f s wall (%.2f s CPU) of %d runs, budget %d s -> %s\n' \
  "$best" "$bestcpu" "$runs" "$budget" "$(awk -v t="$best" -v b="$budget" 'BEGIN { print (t < b) ? "within" : "OVER" }')"
printf 'delivered: %d files, %s in assets/audio, music %s\n' \
  "$(find "$out/gen/assets/audio" -name '*.mp3' | wc -l)" \
  "$(du -sh "$out/gen/assets/audio" | cut -f1)" \
  "$(du -h "$out/gen/assets/Island Loop.mp3" | cut -f1)"
