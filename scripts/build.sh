#!/usr/bin/env bash
# Configures and builds the whole project into a build folder (default build/; Release with debug info).
# Extra arguments go to CMake's configure step. A new folder is set up for Ninja, which keeps every core
# busy across library boundaries; a folder already set up keeps the generator it has.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${VORLIK_BUILD_DIR:-build}"
generator=()
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
fi
cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
