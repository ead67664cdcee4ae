#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once with AddressSanitizer and UBSan;
# in between, every fuzz target runs briefly from its corpus (side by side), so that each keeps
# building and passing its regression cases.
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
    echo "a fuzz target failed (whole log: build-fuzz/run.log, each target's: build-fuzz/fuzz/)"
    exit 1
fi
grep -E "runs .* findings" "$ROOT/build-fuzz/run.log"
echo "fuzz targets: no crash, hang or sanitizer report (log: build-fuzz/run.log)"

# Mesa's unloaded modules give leak reports that cannot be suppressed, so leak checking is off.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$ROOT/scripts/build.sh" "$ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON
ctest --test-dir "$ROOT/build-sanitize" --output-on-failure --parallel "$JOBS"
