#!/usr/bin/env bash
# Times the asset generator (every registered generator, or one named) and
# compares it with its budget; shows each generator's share.
# usage: bash bench/assetgen.sh [runs] [generator budget-seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
only=${2:-}
budget=${3:-10}
cmake -S . -B build/cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/cmake --target assetgen -j2 >/dev/null
exe=build/cmake/assetgen/assetgen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
args=()
[ -n "$only" ] && args=(--only "$only")

# Wall time is what the budget is about; CPU time shows how much of it was
# ours on a machine shared with other work.
TIMEFORMAT='%R %U'
best=""
bestcpu=""
for i in $(seq "$runs"); do
  rm -rf "$out/gen" "$out/review"
  read -r wall cpu < <({ time "$exe" "${args[@]}" --out "$out/gen" --review "$out/review" >"$out/log"; } 2>&1)
  printf 'run %d: %.2f s wall, %.2f s CPU\n' "$i" "$wall" "$cpu"
  sed 's/^assetgen: /    /' "$out/log"
  if [ -z "$best" ] || awk -v t="$wall" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$wall; bestcpu=$cpu; fi
done
printf '%s asset generation: best %.2f s wall (%.2f s CPU) of %d runs, budget %d s -> %s\n' \
  "${only:-full}" "$best" "$bestcpu" "$runs" "$budget" \
  "$(awk -v t="$best" -v b="$budget" 'BEGIN { print (t < b) ? "within" : "OVER" }')"
printf 'delivered: %d files, %s\n' "$(find "$out/gen" -type f | wc -l)" "$(du -sh "$out/gen" | cut -f1)"
if [ -d "$out/gen/assets/audio" ]; then
  printf 'sounds: %d files, %s in assets/audio\n' \
    "$(find "$out/gen/assets/audio" -name '*.mp3' | wc -l)" "$(du -sh "$out/gen/assets/audio" | cut -f1)"
fi
