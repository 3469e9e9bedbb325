#!/usr/bin/env bash
# Start-up time of the launcher (spawn to its address line, which comes after
# fingerprinting the whole embedded tree) against sha256sum over the same
# bytes. Prints medians of several runs and the ratio (target: at most 1.2).
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/conch-cove}
tree=${2:-build/game}
runs=${RUNS:-15}

now() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

launcher_once() {
  local t0 t1 line pid
  t0=$(now)
  exec 3< <(exec "$exe" -no-browser -port 0)
  pid=$!
  while read -r line <&3; do
    case $line in 游戏地址：*) break ;; esac
  done
  t1=$(now)
  kill -INT "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  exec 3<&-
  echo $(((t1 - t0) / 1000))
}

sha_once() {
  local t0 t1
  t0=$(now)
  (cd "$tree" && find . -type f -print0 | xargs -0 sha256sum >/dev/null)
  t1=$(now)
  echo $(((t1 - t0) / 1000))
}

bytes=$(find "$tree" -type f -printf '%s\n' | awk '{s+=$1} END {print s}')
files=$(find "$tree" -type f | wc -l)
# Warm the page cache for both.
sha_once >/dev/null
launcher_once >/dev/null
l=$(for _ in $(seq "$runs"); do launcher_once; done | median)
s=$(for _ in $(seq "$runs"); do sha_once; done | median)
echo "tree: $files files, $bytes bytes"
printf 'launcher to address line: %8.1f ms (median of %d)\n' "$(echo "$l / 1000" | bc -l)" "$runs"
printf 'sha256sum over the tree:  %8.1f ms (median of %d)\n' "$(echo "$s / 1000" | bc -l)" "$runs"
printf 'ratio launcher / sha256sum: %.2f (target <= 1.20)\n' "$(echo "$l / $s" | bc -l)"
