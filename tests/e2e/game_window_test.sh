#!/usr/bin/env bash
# The real program under Xvfb: after "Play" in the start-up dialog, a window titled "Quorvant" with
# a fixed 480 x 415 client area, frames presented at most every 20 ms, and exit code 0 soon after
# the window is closed. It starts as a player starts it, with no audio driver named: where no sound
# device opens (as on a machine without a sound card) it must still close at once and say so in one
# line.
# Arguments: the program, the swap probe, the close helper, the build's data folder.
set -uo pipefail
PROGRAM=$1 PROBE=$2 CLOSER=$3 DATA=$4

# shellcheck source=tests/e2e/common.sh
. "$(dirname "$0")/common.sh"
make_program_folder
start_x_server
unset SDL_AUDIODRIVER
# The probe is no sanitized library; it may come before the sanitizer's runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

(cd "$WORK" && LD_PRELOAD="$PROBE" QV_SWAP_LOG="$WORK/swaps" exec "$WORK/program/quorvant") \
    >"$WORK/game.log" 2>&1 &
GAME_PID=$!

press_play_in_dialog
wait_for_window '^Quorvant$'
WINDOW=$FOUND

INFO=$(xwininfo -id "$WINDOW")
grep -q "Width: 480$" <<<"$INFO" || fail "client width: $INFO"
grep -q "Height: 415$" <<<"$INFO" || fail "client height: $INFO"
HINTS=$(xprop -id "$WINDOW" WM_NORMAL_HINTS)
grep -q "minimum size: 480 by 415" <<<"$HINTS" || fail "resizable (no minimum size): $HINTS"
grep -q "maximum size: 480 by 415" <<<"$HINTS" || fail "resizable (no maximum size): $HINTS"
xprop -id "$WINDOW" WM_NAME | grep -q '"Quorvant"' || fail "caption: $(xprop -id "$WINDOW" WM_NAME)"
xprop -id "$WINDOW" WM_PROTOCOLS | grep -q WM_DELETE_WINDOW || fail "the window takes no close request"

# A loader that misses a file says so in a message box, and start-up waits for it: answer every
# box as a user would, and name it in the log.
dismiss_boxes() {
    local box name
    while read -r box name; do
        [ "$((box))" = "$((WINDOW))" ] && continue
        echo "message box: $name"
        "$CLOSER" "$box" >/dev/null 2>&1
    done < <(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) \(".*"\):.*/\1 \2/p')
}

# Frame spacing over 100 presents of the running loop, after the start-up frames.
for _ in $(seq 300); do
    [ "$(wc -l <"$WORK/swaps" 2>/dev/null || echo 0)" -ge 110 ] && break
    dismiss_boxes
    sleep 0.05
done
SPACING=$(awk 'NR >= 10 && NR <= 110 { if (NR > 10) { d = ($1 - last) / 1000; sum += d; n++;
               if (min == "" || d < min) min = d; if (d > max) max = d } last = $1 }
               END { if (n) printf "%d %.3f %.3f %.3f", n, sum / n, min, max }' "$WORK/swaps")
read -r COUNT MEAN MIN MAX <<<"$SPACING"
[ "${COUNT:-0}" -ge 100 ] || fail "only $(wc -l <"$WORK/swaps") presents in 15 s"
echo "frame spacing over $COUNT presents: mean $MEAN ms, min $MIN ms, max $MAX ms"
# Each recorded present lies 20 clock milliseconds after the one before, so over 100 frames the
# mean cannot fall below 20 ms by more than the clock's resolution spread over the run.
awk -v mean="$MEAN" 'BEGIN { exit !(mean >= 19.9) }' || fail "frames come faster than every 20 ms"

"$CLOSER" "$WINDOW" || fail "the close request could not be sent"
CLOSED_AT=$(date +%s%N)
wait_for_exit
echo "exit code $EXIT_CODE, $(( ($(date +%s%N) - CLOSED_AT) / 1000000 )) ms after the close request"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE: $(cat "$WORK/game.log")"
NO_SOUND=$(grep -c "^No sound" "$WORK/game.log")
[ "$NO_SOUND" -le 1 ] || fail "the missing sound device was reported $NO_SOUND times: $(cat "$WORK/game.log")"
grep -q "^ALSA lib" "$WORK/game.log" && fail "the sound library's own lines reached the log: $(cat "$WORK/game.log")"
[ "$NO_SOUND" -eq 1 ] && echo "no sound device: reported once"
echo "PASS"
