#!/usr/bin/env bash
# Configures and builds everything: assets, client bundles, the staged tree,
# the host launcher build/conch-cove and the Windows build/windows/conch-cove.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/cmake -j"$(nproc)"
