#!/usr/bin/env bash
# Instructions per frame of the game's own work, counted by valgrind's callgrind (exact, and the
# same on a loaded machine): bench_frame runs once under it, collecting only CGame::Update and the
# drawing of each busy frame, then of each idle frame. The GL driver is Mesa's no-op driver
# (GALLIUM_NOOP), so that the count holds the game and the GL calls' own cost but no rasteriser;
# the part spent inside the GL library is shown apart.
#   bench/frame/instructions.sh BUILD SOLUTION NUMBER | BUILD SOLUTION FILE LINE
set -euo pipefail
BUILD=$(cd "$1" && pwd)
shift
command -v valgrind >/dev/null || {
    echo "instructions.sh: valgrind is not installed (scripts/setup.sh installs it)" >&2
    exit 1
}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/qv-callgrind.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy GALLIUM_NOOP=1
valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no --callgrind-out-file="$WORK/cg.out" \
    "$BUILD/bench_frame" --idle-ticks 100 "$@" >"$WORK/bench.txt" 2>"$WORK/valgrind.txt" || {
    cat "$WORK/bench.txt" "$WORK/valgrind.txt" >&2
    exit 1
}
frames() { sed -n "s/^busy frames: \([0-9]*\), idle frames: \([0-9]*\).*/\\$1/p" "$WORK/bench.txt"; }
BUSY_FRAMES=$(frames 1)
IDLE_FRAMES=$(frames 2)

# The total of a dump, and the inclusive cost of the calls from the benchmark program (the game,
# the engine and the benchmark are linked into it) into the GL library (its dispatch stubs are made at
# run time, so they show as "???").
split_dump() {
    awk -v program="$BUILD/bench_frame" '
        function name(line,   n) { n = line; sub(/^[a-z]+=\([0-9]+\) ?/, "", n); return n }
        function id(line) { return substr(line, index(line, "("), index(line, ")") - index(line, "(") + 1) }
        function object(line,   i, n) { i = id(line); n = name(line); if (n != "") names[i] = n; return names[i] }
        /^totals:/ { total = $2 }
        /^ob=/ { ob = object($0); cob = ob; next }
        /^cob=/ { cob = object($0); next }
        /^fn=/ { cob = ob; next }
        /^calls=/ { incall = 1; next }
        /^[0-9+*-]/ {
            if (incall && ob == program && cob ~ /libGL|libglapi|_dri\.so|libgallium|^[?]+$/) gl += $2
            if (incall) cob = ob
            incall = 0
        }
        END { printf "%d %d\n", total, gl }' "$1"
}
read -r BUSY_TOTAL BUSY_GL < <(split_dump "$WORK/cg.out.1")
read -r IDLE_TOTAL IDLE_GL < <(split_dump "$WORK/cg.out.2")

echo "instructions per frame (callgrind), CGame::Update + the drawing of CGame::Render, GL: Mesa no-op driver"
head -n 3 "$WORK/bench.txt" | tail -n 1
printf "%-26s %7s %14s %14s %14s %10s\n" "" frames "all" "game+engine" "in GL calls" "GL share"
row() { # what frames total gl
    [ "$2" -gt 0 ] || { printf "%-26s %7d   (none)\n" "$1" 0; return; }
    awk -v w="$1" -v n="$2" -v t="$3" -v g="$4" 'BEGIN {
        printf "%-26s %7d %14.0f %14.0f %14.0f %9.1f%%\n", w, n, t / n, (t - g) / n, g / n, 100 * g / t }'
}
row "busy: all four under way" "$BUSY_FRAMES" "$BUSY_TOTAL" "$BUSY_GL"
row "idle: the level at rest" "$IDLE_FRAMES" "$IDLE_TOTAL" "$IDLE_GL"
