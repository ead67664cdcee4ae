#!/usr/bin/env bash
# The real program's start-up dialog under Xvfb: a window of its own captioned "Welcome to
# Quorvant!" at its place on the screen, with the focus on "Play"; "Quit" (clicked) and the close
# box each end the program with status 0 before any game window opens, and the settings files hold
# what was read. Return held on "Help" (the X server repeats it) opens the page once, and where
# nothing can open it, says so once. The dialog's screenshot is kept in the output folder.
# Arguments: the program, the close helper, the build's data folder, the output folder.
set -uo pipefail
PROGRAM=$1 CLOSER=$2 DATA=$3 OUTPUT=$4

# shellcheck source=tests/e2e/common.sh
. "$(dirname "$0")/common.sh"
start_x_server
NO_GAME_WINDOW=1

# Any arguments are variables for the program's environment (NAME=value).
start_program() {
    make_program_folder
    printf '\007' >"$WORK/program/data/fullscreen.stt"
    printf '\005' >"$WORK/program/data/gamepad.stt"
    (cd "$WORK" && exec env "$@" "$WORK/program/quorvant") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    wait_for_window '^Welcome to Quorvant!$'
    DIALOG=$FOUND
}

# Ends with status 0, no game window, and the settings as they were read.
expect_quit() {
    wait_for_exit
    [ "$EXIT_CODE" -eq 0 ] || fail "$1: exit code $EXIT_CODE: $(cat "$WORK/game.log")"
    [ "$(od -An -tu1 "$WORK/program/data/fullscreen.stt" | tr -d ' ')" = 7 ] || fail "$1: fullscreen.stt changed"
    [ "$(od -An -tu1 "$WORK/program/data/gamepad.stt" | tr -d ' ')" = 5 ] || fail "$1: gamepad.stt changed"
    echo "$1: exit code 0, no game window, settings 7 and 5 kept"
}

# The colour at a client point of the dialog's screenshot, as "r,g,b".
probe() {
    convert "$OUTPUT/start_dialog.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

start_program
# 1024 x 768: the window of 360 x 220 (19-pixel caption, 3-pixel frame) at ((1024 - 360) / 2,
# (768 - 185) / 2) puts the client area at (335, 313).
INFO=$(xwininfo -id "$DIALOG")
grep -q "Absolute upper-left X:  335$" <<<"$INFO" || fail "dialog x: $INFO"
grep -q "Absolute upper-left Y:  313$" <<<"$INFO" || fail "dialog y: $INFO"
grep -q "Width: 354$" <<<"$INFO" || fail "dialog width: $INFO"
grep -q "Height: 195$" <<<"$INFO" || fail "dialog height: $INFO"
HINTS=$(xprop -id "$DIALOG" WM_NORMAL_HINTS)
grep -q "maximum size: 354 by 195" <<<"$HINTS" || fail "resizable: $HINTS"
xprop -id "$DIALOG" WM_PROTOCOLS | grep -q WM_DELETE_WINDOW || fail "the dialog takes no close request"

mkdir -p "$OUTPUT"
sleep 0.3
import -window "$DIALOG" "$OUTPUT/start_dialog.png" || fail "no screenshot of the dialog"
PAPER="232,223,200" OLIVE="75,83,32"
[ "$(probe 2 2)" = "$PAPER" ] || fail "the dialog's ground is $(probe 2 2), not $PAPER"
# The focus ring inside "Play" (270, 163, 75 x 26), none inside "Quit" (180, 163).
[ "$(probe 274 176)" = "$PAPER" ] || fail "no focus ring on Play: $(probe 274 176)"
[ "$(probe 184 176)" = "$OLIVE" ] || fail "Quit looks focused: $(probe 184 176)"
echo "dialog at 335, 313, 354 x 195, focus on Play (screenshot: $OUTPUT/start_dialog.png)"

# A click on "Quit", at its centre.
xdotool mousemove --window "$DIALOG" 217 176 click 1 || fail "could not click in the dialog"
expect_quit "Quit"

start_program
"$CLOSER" "$DIALOG" || fail "the close request could not be sent"
expect_quit "the close box"

# Return held on "Help" for a second and a half, then Tab, Tab and Return on "Quit".
hold_return_on_help() {
    xdotool windowfocus --sync "$DIALOG" key shift+Tab keydown Return sleep 1.5 keyup Return \
        sleep 0.3 key Tab key Tab key Return || fail "could not hold Return in the dialog"
}

# The generic opener hands the page to $BROWSER when it finds no desktop and no mail-cap viewer.
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened.log"\n' "$WORK" >"$WORK/browser.sh"
chmod +x "$WORK/browser.sh"
printf '' >"$WORK/mailcap"
start_program BROWSER="$WORK/browser.sh" XDG_CURRENT_DESKTOP=X-Generic MAILCAPS="$WORK/mailcap"
hold_return_on_help
expect_quit "Return held on Help"
[ "$(wc -l <"$WORK/opened.log")" -eq 1 ] || fail "the help page was opened $(wc -l <"$WORK/opened.log") times"
echo "Return held on Help: the page opened once"

mkdir -p "$WORK/no-opener"
start_program PATH="$WORK/no-opener"
hold_return_on_help
expect_quit "Help without an opener"
SAID="Help: The help page could not be opened: no program to show it was found. It is $WORK/program/help/index.html"
[ "$(cat "$WORK/game.log")" = "$SAID" ] || fail "Help without an opener said: $(cat "$WORK/game.log")"
echo "Help without an opener: said once where the page is"
echo "PASS"
