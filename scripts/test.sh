#!/usr/bin/env bash
# Installs what is missing, then checks the project three ways: the formatting of every C++ file against
# .clang-format; the build (the default compiler, gcc) and every test; and the same again built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in a folder of its own (build-asan), so that a fault only
# clang or a sanitizer sees fails the run too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="$(nproc)"

echo "== formatting"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

echo "== build and tests (${SECONDS} s so far)"
scripts/build.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 300

echo "== clang with AddressSanitizer and UndefinedBehaviorSanitizer (${SECONDS} s so far)"
# -O1 and line tables only: quick to build, still exact stack traces. Every sanitizer report is fatal.
# The fuzz target already ran in the first pass.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
VORLIK_BUILD_DIR=build-asan scripts/build.sh -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DVORLIK_FUZZ=OFF -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 300
echo "== all green in ${SECONDS} s"
