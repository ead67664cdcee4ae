#!/usr/bin/env bash
# This game beside Pingus (Debian's package "pingus": an unrelated 2D puzzle game on SDL and
# OpenGL, only a yardstick), both in a 480 x 415 window on one Xvfb, in the same run, RUNS times
# each (default 3, the two taken in turns so that the machine's load falls on both): start-up (this
# game to its first title frame, without the time its dialog waits for the player; Pingus to its
# first frame) and memory (resident and private, at the title or menu and in a level: Tunnels here,
# a tutorial level there). Each run's ratio ours / Pingus, a table of minimum, median and maximum,
# and the goals judged by the ratios' median and worst. Without Pingus it exits with 77: skipped.
#   bench/compare.sh BUILD [RUNS]
set -uo pipefail
BUILD=$(cd "$1" && pwd)
RUNS=${2:-3}
# shellcheck source=bench/game_runs.sh
. "$(dirname "$0")/game_runs.sh"
if [ ! -x "$PINGUS" ]; then
    echo "skipped: Pingus, the yardstick, is not installed (apt-get install pingus)"
    exit 77
fi
start_x_server

for run in $(seq "$RUNS"); do
    echo "run $run of $RUNS..." >&2
    run_quorvant level
    run_pingus level
    echo "$Q_START $P_FIRST $Q_MEM_TITLE $P_MEM_MENU $Q_MEM_LEVEL $P_MEM_LEVEL" >>"$WORK/compare"
done

# "min median max" of the numbers on stdin, one a line.
spread() {
    sort -g | awk '{ v[NR] = $1 } END { print v[1], (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[NR] }'
}
column() { cut -d' ' -f"$1" "$WORK/compare"; }
# Each run's ratio ours / Pingus of two fields, one a line: both were measured under the same load.
ratios() { awk -v q="$1" -v p="$2" '{ print $q / $p }' "$WORK/compare"; }

# The fields: start-up of each, then "rss private" of each at the title or menu, then in a level.
ROWS=("start-up to the first title frame:1:2:1000:ms (Pingus: to its first frame)"
    "resident at the title / menu:3:5:1024:MB" "private at the title / menu:4:6:1024:MB"
    "resident in a level:7:9:1024:MB (Tunnels / basher tutorial)" "private in a level:8:10:1024:MB")

echo
echo "each run's ratio ours / Pingus"
for entry in "${ROWS[@]}"; do
    IFS=: read -r what ours theirs _ <<<"$entry"
    printf "  %-36s %s\n" "$what" "$(ratios "$ours" "$theirs" | awk '{ printf "%6.2f", $1 }')"
done
echo
echo "this game beside Pingus 0.7.6 (OpenGL renderer), 480 x 415 under Xvfb, $RUNS runs: min / median / max"
printf "%-36s %23s   %23s   %17s\n" "" "Quorvant" "Pingus" "ours / them"
for entry in "${ROWS[@]}"; do
    IFS=: read -r what ours theirs scale unit <<<"$entry"
    read -r qa qm qz < <(column "$ours" | spread)
    read -r pa pm pz < <(column "$theirs" | spread)
    read -r ra rm rz < <(ratios "$ours" "$theirs" | spread)
    awk -v w="$what" -v s="$scale" -v u="$unit" -v qa="$qa" -v qm="$qm" -v qz="$qz" -v pa="$pa" -v pm="$pm" \
        -v pz="$pz" -v ra="$ra" -v rm="$rm" -v rz="$rz" 'BEGIN {
        printf "%-36s %7.1f %7.1f %7.1f   %7.1f %7.1f %7.1f   %5.2f %5.2f %5.2f   %s\n",
            w, qa / s, qm / s, qz / s, pa / s, pm / s, pz / s, ra, rm, rz, u }'
done
echo

# A goal holds on a ratio at most LIMIT: met when every run's ratio holds it, else met in the median
# or missed.
verdict() { # goal field-ours field-pingus limit
    read -r _ median worst < <(ratios "$2" "$3" | spread)
    awk -v g="$1" -v m="$median" -v z="$worst" -v l="$4" 'BEGIN {
        printf "goal, %s: %s (ratio: median %.2f, worst %.2f)\n", g,
            z <= l ? "met in every run" : m <= l ? "met in the median, MISSED in a run" : "MISSED", m, z }'
}
verdict "first title frame no later than Pingus's first frame" 1 2 1
verdict "resident in a level at most half of Pingus's" 7 9 0.5
