#!/usr/bin/env bash
# Builds the level fuzzer in its own clang folder (the whole tree instrumented with ASan/UBSan) and
# runs it for the given seconds (default 300) from the seed corpus, which it leaves untouched.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${BUILD:-$ROOT/build-fuzz}"
SECONDS_TO_RUN="${1:-300}"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DQV_FUZZ=ON -DQV_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$BUILD" --target fuzz_levels
WORK="$BUILD/fuzz-corpus"
mkdir -p "$WORK"
cp "$ROOT"/tools/fuzz/corpus/* "$WORK"/
cd "$BUILD"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    ./fuzz_levels -max_total_time="$SECONDS_TO_RUN" -max_len=6000 -len_control=0 -timeout=10 ${FUZZ_FLAGS:-} \
    -dict="$ROOT/tools/fuzz/levels.dict" "$WORK"
