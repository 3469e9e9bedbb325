#!/usr/bin/env bash
# Builds everything and runs every test: the C++ suites through ctest, the
# client's unit and browser tests through node's test runner.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
status=0
ctest --test-dir build/cmake --output-on-failure -j2 || status=1
(cd client && npm test) || status=1
exit $status
