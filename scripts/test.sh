#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build's suite, the suite again with AddressSanitizer
# and UBSan, and every fuzz target briefly from its corpus, so that each keeps building and passing
# its regression cases. The three share nothing but the machine, so they run side by side, each
# into a log of its own; the logs are shown once all three have ended, the sanitizer suite's last.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
JOBS="$(nproc)"
"$ROOT/scripts/setup.sh"

export SDL_AUDIODRIVER=dummy

normal_suite() {
    "$ROOT/scripts/build.sh" "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
        ctest --test-dir "$ROOT/build" --output-on-failure --parallel "$JOBS"
}

# An input may take 60 s before it counts as a hang: the two suites load the machine meanwhile.
fuzz_runs() {
    TIMEOUT=60 "$ROOT/tools/fuzz/run.sh" 20
}

sanitizer_suite() {
    # Mesa's unloaded modules give leak reports that cannot be suppressed, so leak checking is off.
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    "$ROOT/scripts/build.sh" "$ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON &&
        ctest --test-dir "$ROOT/build-sanitize" --output-on-failure --parallel "$JOBS"
}

LOGS="$ROOT/build-logs"
rm -rf "$LOGS"
mkdir -p "$LOGS"
# Runs one part in the background; its output goes to LOGS/NAME.log, its status and seconds to
# LOGS/NAME.status.
start() { # name function
    (
        started=$SECONDS
        status=0
        "$2" >"$LOGS/$1.log" 2>&1 || status=$?
        echo "$status $((SECONDS - started))" >"$LOGS/$1.status"
    ) &
}
start sanitizer sanitizer_suite
start normal normal_suite
start fuzz fuzz_runs
wait

failed=0
for part in normal fuzz sanitizer; do
    read -r status seconds <"$LOGS/$part.status"
    echo "$part: $([ "$status" = 0 ] && echo passed || echo FAILED) in $seconds s (log: build-logs/$part.log)"
    [ "$status" = 0 ] || failed=1
done
echo
cat "$LOGS/normal.log"
echo
read -r status _ <"$LOGS/fuzz.status"
if [ "$status" = 0 ]; then
    grep -E "runs .* findings" "$LOGS/fuzz.log"
    echo "fuzz targets: no crash, hang or sanitizer report (each target's log: build-fuzz/fuzz/)"
else
    tail -n 60 "$LOGS/fuzz.log"
    echo "a fuzz target failed (whole log: build-logs/fuzz.log, each target's: build-fuzz/fuzz/)"
fi
echo
cat "$LOGS/sanitizer.log"
exit "$failed"
