#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once with AddressSanitizer and UBSan;
# in between, the level fuzzer runs briefly from its seed corpus, so that it keeps building and passing.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="$(nproc)"
"$ROOT/scripts/setup.sh"

export SDL_AUDIODRIVER=dummy

"$ROOT/scripts/build.sh" "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$ROOT/build" --output-on-failure --parallel "$JOBS"

mkdir -p "$ROOT/build-fuzz"
if ! "$ROOT/tools/fuzz/run.sh" 20 >"$ROOT/build-fuzz/run.log" 2>&1; then
    tail -n 60 "$ROOT/build-fuzz/run.log"
    echo "the level fuzzer failed (whole log: build-fuzz/run.log)"
    exit 1
fi
echo "level fuzzer: no crash, hang or sanitizer report (log: build-fuzz/run.log)"

# Mesa's unloaded modules give leak reports that cannot be suppressed, so leak checking is off.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$ROOT/scripts/build.sh" "$ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON
ctest --test-dir "$ROOT/build-sanitize" --output-on-failure --parallel "$JOBS"
