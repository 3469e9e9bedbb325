#!/usr/bin/env bash
# Builds the game and runs it: serves on 127.0.0.1 and opens the browser.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/conch-cove "$@"
