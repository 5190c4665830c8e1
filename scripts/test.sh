#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest (offscreen video, dummy audio).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
