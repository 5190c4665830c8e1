#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
exec build/src/vorlik "$@"
