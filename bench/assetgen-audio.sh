#!/usr/bin/env bash
# Times the synthesis and encoding of every sound against its 20-second budget.
# usage: bash bench/assetgen-audio.sh [runs]
exec bash "$(dirname "$0")/assetgen.sh" "${1:-3}" audio 20
