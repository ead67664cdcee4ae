#!/usr/bin/env bash
# Builds the fuzz targets in a clang build folder of their own (the whole tree instrumented with
# ASan, UBSan and libFuzzer's coverage) and runs each from its corpus, side by side.
#
#   tools/fuzz/run.sh [SECONDS] [TARGET ...]      default 300 s, every target
#   tools/fuzz/run.sh 3600                        every target for an hour, all at once
#
# A target runs in rounds of ROUND seconds (default 300), each a process of its own that starts
# from the corpus the rounds before it grew: what a library loses along the way goes with its
# process, so a run of any length stays in bounded memory. Leaks are looked for after each input
# that leaves more allocations than it found (until a round has seen a thousand such inputs that
# leaked nothing) and at the end of every round; the libraries' known leaks are suppressed by name
# (tools/fuzz/leak_suppressions.txt). A leak found at the end of a round leaves an empty input
# among the findings and its report in the log.
#
# Environment: BUILD (the build folder, default build-fuzz), OUT (the runs' folder, default
# BUILD/fuzz), PARALLEL (targets at once, default all), ROUND (seconds a round, default 300), RUNS
# (a target stops after that many executions, in one round), TIMEOUT (seconds one input may take,
# default 10; raise it on a machine that others load), NICE (the runs' nice level, default 0), JOBS
# (build jobs), FUZZ_FLAGS (more libFuzzer flags). The corpora in tools/fuzz/corpus stay as they
# are: each target works on a copy in OUT/TARGET, with the build's own sounds, pictures, level
# texts and solutions added as seeds; an input that fails lands in OUT/TARGET-findings. One line a
# target tells its executions, seconds, rounds, coverage (edges and features), the most memory a
# round took and the findings; the status is 1 when any target failed.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${BUILD:-$ROOT/build-fuzz}"
SECONDS_TO_RUN="${1:-300}"
shift || true
ROUND="${ROUND:-300}"
ALL_TARGETS=(levels progress wave ogg_sample music ini pictures solution)
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=("${ALL_TARGETS[@]}")
PARALLEL="${PARALLEL:-${#TARGETS[@]}}"
OUT="${OUT:-$BUILD/fuzz}"

# The longest input, the dictionary and the seeds from the build, per target.
max_len() {
    case $1 in
    levels) echo 6000 ;;
    progress) echo 16 ;;
    ogg_sample | music) echo 32768 ;;
    pictures) echo 8192 ;;
    *) echo 4096 ;;
    esac
}
dictionary() {
    case $1 in
    levels | wave | ini | solution) echo "$ROOT/tools/fuzz/dict/$1.dict" ;;
    ogg_sample | music) echo "$ROOT/tools/fuzz/dict/ogg.dict" ;;
    esac
}
add_build_seeds() {
    local target=$1 into=$2 file
    case $target in
    levels)
        # Each built-in level text as a one-line extra-level file.
        grep '^width=' "$BUILD/generated/levels/builtin_levels.txt" | split -l 1 -a 2 - "$into/builtin_" ;;
    ogg_sample | music)
        # The effects; the tunes are longer than an input may be.
        for file in "$BUILD"/sounds/*.ogg; do
            case $(basename "$file") in quorvant*) continue ;; esac
            cp "$file" "$into/build_$(basename "$file")"
        done ;;
    pictures)
        # The build's small interface pictures, behind the byte that names them PNG (the larger
        # ones only slow the run down: their pixels are copied one by one).
        for file in "$BUILD"/images/*.png; do
            [ "$(stat -c %s "$file")" -lt 2000 ] || continue
            { printf '\003'; cat "$file"; } >"$into/build_$(basename "$file")"
        done ;;
    solution)
        for file in "$ROOT"/levels/solutions/*.txt; do
            cp "$file" "$into/build_$(basename "$file")"
        done ;;
    esac
}

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DQV_FUZZ=ON -DQV_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$BUILD" --parallel "${JOBS:-$(nproc)}" --target "${TARGETS[@]/#/fuzz_}" qv_sounds qv_art qv_level_texts

# The Ogg targets take their allocations' stacks the slow way, through the decoder libraries'
# frames, so that their known leak is found by its function's name (it costs them a sixth to a
# third of their executions). The others keep the quick way: Mesa's code deadlocks under the slow one.
unwind() {
    case $1 in
    ogg_sample | music) echo 0 ;;
    *) echo 1 ;;
    esac
}

# One round of a target, its output added to the target's log.
run_round() {
    local target=$1 work=$2 seconds=$3 dict
    local flags=(-max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout="${TIMEOUT:-10}"
        -rss_limit_mb=3072 -print_final_stats=1 -artifact_prefix="$work-findings/")
    [ -n "${RUNS:-}" ] && flags+=(-runs="$RUNS")
    dict=$(dictionary "$target")
    [ -n "$dict" ] && flags+=(-dict="$dict")
    # Everything a target writes stays in its own folder: the documents folder is HOME's, the
    # input files go under TMPDIR. A stream that cannot be read says so on stderr at every try, and
    # the picture libraries warn about every broken file: those lines are left out of the log.
    (cd "$work" && HOME="$work-home" TMPDIR="$work/tmp" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:fast_unwind_on_malloc="$(unwind "$target")" \
        UBSAN_OPTIONS=print_stacktrace=1 \
        LSAN_OPTIONS=suppressions="$ROOT/tools/fuzz/leak_suppressions.txt":print_suppressions=0 \
        nice -n "${NICE:-0}" "$BUILD/fuzz_$target" "${flags[@]}" ${FUZZ_FLAGS:-} "$work/corpus") 2>&1 |
        grep -v -E "^(error: error could not detect ogg file|libpng (warning|error): .*|.*: Warning, .*|TIFF[A-Za-z]+: .*|LoadPictureGridFile: Could not load file.*)$" >>"$work.log"
    return "${PIPESTATUS[0]}"
}

# Rounds until the time is up or one fails.
run_target() {
    local target=$1 work="$OUT/$1" left=$SECONDS_TO_RUN round=1 start status
    rm -f "$work.status" "$work.log"
    rm -rf "$work" "$work-findings" "$work-home"
    mkdir -p "$work/corpus" "$work-findings" "$work-home" "$work/tmp"
    [ -d "$ROOT/tools/fuzz/corpus/$target" ] && cp "$ROOT/tools/fuzz/corpus/$target"/* "$work/corpus/"
    add_build_seeds "$target" "$work/corpus"
    while [ "$left" -gt 0 ]; do
        echo "=== round $round" >>"$work.log"
        start=$SECONDS
        status=0
        run_round "$target" "$work" "$((left < ROUND ? left : ROUND))" || status=$?
        [ "$status" -eq 0 ] || return "$status"
        [ -z "$(find "$work-findings" -type f)" ] || return 1
        [ -z "${RUNS:-}" ] || return 0
        left=$((left - (SECONDS - start)))
        round=$((round + 1))
    done
}

# One line of figures from a target's log, over all its rounds.
summary() {
    local target=$1 log="$OUT/$1.log" findings
    findings=$(find "$OUT/$1-findings" -type f | wc -l)
    awk -v target="$target" -v findings="$findings" '
        /^=== round / { rounds++ }
        /^#[0-9]+/ && / cov: / { for (i = 1; i <= NF; i++) { if ($i == "cov:") cov = $(i + 1); if ($i == "ft:") ft = $(i + 1) } }
        /^stat::number_of_executed_units:/ { runs += $2 }
        /^stat::peak_rss_mb:/ { if ($2 > peak) peak = $2 }
        /^Done [0-9]+ runs in/ { seconds += $(NF - 1) }
        END { printf "%-11s %12s runs %6s s %3s rounds  cov %6s  ft %7s  peak %5s MB  findings %s\n", target, runs, seconds, rounds, cov, ft, peak, findings }' "$log"
}

running=0
for target in "${TARGETS[@]}"; do
    if [ "$running" -ge "$PARALLEL" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    (
        status=0
        run_target "$target" || status=$?
        echo "$status" >"$OUT/$target.status"
    ) &
    running=$((running + 1))
done
wait
failed=0
for target in "${TARGETS[@]}"; do
    summary "$target"
    if [ "$(cat "$OUT/$target.status")" != 0 ] || [ -n "$(find "$OUT/$target-findings" -type f)" ]; then
        failed=1
        echo "  $target failed: $(find "$OUT/$target-findings" -type f | tr '\n' ' ')(log: $OUT/$target.log)"
    fi
done
exit "$failed"
