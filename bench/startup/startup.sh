#!/usr/bin/env bash
# Start-up of the real program under Xvfb, RUNS times (default 5): launch to the start-up dialog's
# first frame; Return in the dialog to the game window's first frame (the title drawn once while the
# rest loads) and to the main loop's first title frame; and launch to the title without the time the
# dialog waited for the player. Min and median of the runs, and each in frames of the game's 20 ms.
#   bench/startup/startup.sh BUILD [RUNS]
set -uo pipefail
BUILD=$(cd "$1" && pwd)
RUNS=${2:-5}
# shellcheck source=bench/game_runs.sh
. "$(dirname "$0")/../game_runs.sh"
start_x_server

for _ in $(seq "$RUNS"); do
    run_quorvant
    echo "$Q_DIALOG $Q_FIRST $Q_TITLE $Q_START" >>"$WORK/startup"
done
echo "start-up of the real program under Xvfb, $RUNS runs (ms: min / median)"
column() { cut -d' ' -f"$1" "$WORK/startup" | min_median; }
for field in 1:"launch to the dialog's first frame" 2:"Return to the game window's first frame" \
    3:"Return to the first title frame" 4:"launch to the title, less the dialog's wait"; do
    read -r MIN MED < <(column "${field%%:*}")
    awk -v w="${field#*:}" -v a="$MIN" -v b="$MED" \
        'BEGIN { printf "%-46s %8.1f %8.1f   = %5.1f frames of 20 ms\n", w, a / 1e3, b / 1e3, b / 2e4 }'
done
