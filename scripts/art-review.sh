#!/usr/bin/env bash
# Sheet of every sprite and hero frame that differs from another commit's
# (default: main), old above new, at game scale and enlarged:
# build/review/changes-N.png; and the story illustrations of both, side by
# side at a quarter of their size: build/review/story-before.png and
# build/review/story.png; and the title card's logo of both,
# build/review/logo-before.png and build/review/logo.png. The other commit's
# pictures are generated from its own sources (cached in
# build/review-base/<commit>), so the "before" side is what that commit
# really draws.
# usage: bash scripts/art-review.sh [REF]
# (once the new pictures are merged, name the commit before them as REF)
set -euo pipefail
cd "$(dirname "$0")/.."
ref=${1:-main}
sha=$(git rev-parse --verify "$ref^{commit}")
base=build/review-base/$sha

if [ ! -f "$base/done" ]; then
  echo "art-review: generating the pictures of $ref ($sha)"
  rm -rf "$base"
  mkdir -p "$base/src"
  git archive "$sha" | tar -x -C "$base/src"
  # Quiet unless it fails: that commit's compiler warnings are not ours to read.
  { cmake -S "$base/src" -B "$base/cmake" -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$base/cmake" --target assetgen -j2; } >"$base/build.log" 2>&1 ||
    { cat "$base/build.log" >&2; exit 1; }
  "$base/cmake/assetgen/assetgen" --only sprites --only motion --only story --out "$base/gen" --review "$base/review" >/dev/null
  rm -rf "$base/src" "$base/cmake"
  touch "$base/done"
fi

cmake -S . -B build/cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/cmake --target assetgen artreview -j2 >/dev/null
now=$(mktemp -d)
trap 'rm -rf "$now"' EXIT
build/cmake/assetgen/assetgen --only sprites --only motion --only story --out "$now" --review build/review >/dev/null
cp "$base/review/story.png" build/review/story-before.png
cp "$base/gen/assets/game-logo-192.png" build/review/logo-before.png
cp "$now/assets/game-logo-192.png" build/review/logo.png
rm -f build/review/changes-*.png
build/cmake/assetgen/artreview "$base/gen" "$now" build/review/changes.png
