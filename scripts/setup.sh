#!/usr/bin/env bash
# Installs everything the build and the tests need on a Debian 12 machine.
# Safe to run again: it installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

APT_PACKAGES=(
  # toolchain
  build-essential cmake pkg-config git ca-certificates libgtest-dev libgmock-dev
  # launcher: HTTP, JSON, SHA-256, Windows cross build and its smoke test
  libboost1.81-dev nlohmann-json3-dev libssl-dev mingw-w64 wine64 curl
  # asset generator: pictures and sound
  libpng-dev libcairo2-dev libwebp-dev libmp3lame-dev libmpg123-dev
  # client: the browser for end-to-end tests
  chromium fonts-wqy-microhei
)
# Node.js may come from another packaging that already bundles npm; ask for
# Debian's only when the commands are absent.
command -v node >/dev/null 2>&1 || APT_PACKAGES+=(nodejs)
command -v npm >/dev/null 2>&1 || APT_PACKAGES+=(npm)

missing=()
for p in "${APT_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" != 0 ]; then
    echo "setup: missing packages: ${missing[*]}; run as root to install them" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Node packages come from the lockfile only.
if [ ! -d client/node_modules ] || [ client/package-lock.json -nt client/node_modules/.package-lock.json ]; then
  (cd client && npm ci --no-audit --no-fund --loglevel=error)
fi
