#!/usr/bin/env bash
# This game beside Pingus (Debian's package, installed here when missing: an unrelated 2D puzzle
# game on SDL and OpenGL, only a yardstick), both in a 480 x 415 window on one Xvfb, in the same
# run, RUNS times each (default 3, the two taken in turns so that the machine's load falls on both):
# start-up (this game to its first title frame, without the time its dialog waits for the player;
# Pingus to its first frame) and memory (resident and private, at the title or menu and in a level:
# Tunnels here, a tutorial level there). A table of medians with the ratio ours / Pingus.
#   bench/compare.sh BUILD [RUNS]
set -uo pipefail
BUILD=$(cd "$1" && pwd)
RUNS=${2:-3}
# shellcheck source=bench/game_runs.sh
. "$(dirname "$0")/game_runs.sh"
install_pingus
start_x_server

for run in $(seq "$RUNS"); do
    echo "run $run of $RUNS..." >&2
    run_quorvant level
    run_pingus level
    echo "$Q_START $P_FIRST $Q_MEM_TITLE $P_MEM_MENU $Q_MEM_LEVEL $P_MEM_LEVEL" >>"$WORK/compare"
done

median() { cut -d' ' -f"$1" "$WORK/compare" | min_median | cut -d' ' -f2; }
row() { # what field-ours field-pingus scale unit
    awk -v w="$1" -v q="$(median "$2")" -v p="$(median "$3")" -v s="$4" -v u="$5" \
        'BEGIN { printf "%-44s %10.1f %10.1f %9.2f   %s\n", w, q / s, p / s, q / p, u }'
}
echo
echo "this game beside Pingus 0.7.6 (OpenGL renderer), 480 x 415 under Xvfb, medians of $RUNS runs"
printf "%-44s %10s %10s %9s\n" "" "Quorvant" "Pingus" "ours/them"
# The fields: start-up of each, then "rss private" of each at the title or menu, then in a level.
row "start-up: launch to the first title frame" 1 2 1000 "ms (Pingus: to its first frame)"
row "resident at the title / menu" 3 5 1024 MB
row "private at the title / menu" 4 6 1024 MB
row "resident in a level" 7 9 1024 "MB (Tunnels / basher tutorial)"
row "private in a level" 8 10 1024 MB
echo
awk -v q="$(median 1)" -v p="$(median 2)" 'BEGIN {
    printf "goal, first title frame no later than Pingus'"'"'s first frame: %s (%.2f)\n", q <= p ? "met" : "MISSED", q / p }'
awk -v q="$(median 7)" -v p="$(median 9)" 'BEGIN {
    printf "goal, resident in a level at most half of Pingus'"'"'s: %s (%.2f)\n", q <= p / 2 ? "met" : "MISSED", q / p }'
