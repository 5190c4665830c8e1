#!/usr/bin/env bash
# Builds the frame-decoder fuzz target with clang++ and runs it briefly. Exit 77 (skipped) without clang.
set -euo pipefail
src="$1"
out="$2"
clang=""
for c in clang++ clang++-14 clang++-15 clang++-16; do
    if command -v "$c" >/dev/null 2>&1; then clang="$c"; break; fi
done
if [ -z "$clang" ]; then
    echo "clang++ not found: fuzz run skipped"
    exit 77
fi
mkdir -p "$out"
"$clang" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I"$src/src" \
    "$src/tests/fuzz/fuzz_frame_decoder.cpp" "$src/src/platform/net/FrameCodec.cpp" \
    "$src/src/platform/net/Packet.cpp" "$src/src/platform/net/RoomMessage.cpp" "$src/src/platform/BoundedJson.cpp" -o "$out/fuzz_frame_decoder"
cd "$out"
./fuzz_frame_decoder -max_total_time=10 -max_len=8192 -seed=1
