#!/usr/bin/env bash
# The resident set of the real program under Xvfb, RUNS times (default 3), and its private part
# (without the pages of shared libraries): at the start-up dialog (a window, an OpenGL context and
# Mesa's llvmpipe with LLVM: the floor of any such program here), at the title (SETTLE_SECONDS
# there, default 3) and in Tunnels, the largest level (opened from the level list, its panel
# closed, SETTLE_SECONDS later); min and median in MB and as a share of the floor, and each
# thread's share of a core at the title (the main thread's is mostly the pacing's busy wait).
#   bench/memory/resident.sh BUILD [RUNS]
set -uo pipefail
BUILD=$(cd "$1" && pwd)
RUNS=${2:-3}
# shellcheck source=bench/game_runs.sh
. "$(dirname "$0")/../game_runs.sh"
start_x_server

for _ in $(seq "$RUNS"); do
    run_quorvant level
    echo "$Q_MEM_DIALOG $Q_MEM_TITLE $Q_MEM_LEVEL" >>"$WORK/resident"
done
echo "memory of the real program under Xvfb, $RUNS runs (MB: min / median, and the median over the dialog's)"
printf "%-30s %8s %8s %7s %8s %8s %7s\n" "" "resident" "" "" "private" "" ""
read -r _ FLOOR_RSS < <(cut -d' ' -f1 "$WORK/resident" | min_median)
read -r _ FLOOR_PRIVATE < <(cut -d' ' -f2 "$WORK/resident" | min_median)
for field in 1:"at the dialog (the floor)" 3:"at the title" 5:"in Tunnels (50 x 20)"; do
    read -r RMIN RMED < <(cut -d' ' -f"${field%%:*}" "$WORK/resident" | min_median)
    read -r PMIN PMED < <(cut -d' ' -f"$((${field%%:*} + 1))" "$WORK/resident" | min_median)
    awk -v w="${field#*:}" -v a="$RMIN" -v b="$RMED" -v c="$PMIN" -v d="$PMED" -v f="$FLOOR_RSS" -v g="$FLOOR_PRIVATE" \
        'BEGIN { printf "%-30s %8.1f %8.1f %6.2fx %8.1f %8.1f %6.2fx\n", w, a / 1024, b / 1024, b / f, c / 1024, d / 1024, d / g }'
done
echo "threads at the title, share of a core over 2 s (last run):"
awk '{ printf "  %-18s %6.1f%%\n", $1, 100 * $2 }' <<<"$Q_THREADS"
