#!/usr/bin/env bash
# The real program under Xvfb, started with the faults a player can cause: its pictures or sounds
# folder missing, a picture or a sound replaced by garbage or cut short, no audio device, a
# "levels.qv" of garbage or of 100 000 lines, a documents folder it cannot write, a screen without OpenGL and no screen at
# all. Each says what is wrong on the standard error and either goes on without that part (the
# window runs, and closes with status 0) or ends at once with a status other than 0; none crashes,
# hangs or writes over the progress file. One line a case, the table of the note.
# Arguments: the program, the close helper, the build's data folder.
set -uo pipefail
PROGRAM=$1 CLOSER=$2 DATA=$3

# shellcheck source=tests/e2e/common.sh
. "$(dirname "$0")/common.sh"
export SDL_AUDIODRIVER=dummy
SAID=""
PROGRESS_BYTES='\005\000\000\000' # level 6 reached, kept by every case that can read it

# A program folder whose data folders are copies, so that a case may spoil them.
make_spoilable_folder() {
    make_program_folder
    for folder in images sounds; do
        rm "$WORK/program/$folder"
        cp -r "$DATA/$folder" "$WORK/program/$folder"
    done
    mkdir -p "$WORK/home/Documents"
    printf "$PROGRESS_BYTES" >"$WORK/home/Documents/qvlevel.raw"
}

garbage() { # file bytes
    head -c "$2" /dev/urandom >"$1"
}

cut_short() { # file
    local size
    size=$(stat -c %s "$1")
    truncate -s $((size / 2)) "$1"
}

# The log must hold each pattern given.
expect_said() {
    local pattern
    SAID=$(grep -m 1 -e "$1" "$WORK/game.log" | cut -c1-90)
    for pattern in "$@"; do
        grep -q -e "$pattern" "$WORK/game.log" || fail "$CASE: nothing on the standard error matches '$pattern': $(cat "$WORK/game.log")"
    done
}

progress_kept() {
    [ "$(od -An -tu1 "$WORK/home/Documents/qvlevel.raw" 2>/dev/null | tr -s ' ')" = " 5 0 0 0" ] ||
        fail "$CASE: the progress file changed: $(od -An -tu1 "$WORK/home/Documents/qvlevel.raw" 2>&1)"
}

# Starts the program as the player does (RUN may put a command before it) and plays in its dialog.
start_game() {
    (cd "$WORK" && exec ${RUN:-} "$WORK/program/quorvant") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    press_play_in_dialog
}

# Answers every message box on the screen as a player would, counting them in BOXES. (SDL's boxes
# do not open under this X server; where they do, start-up waits for each.)
dismiss_boxes() {
    local box name
    while read -r box name; do
        [ "$((box))" = "$((WINDOW))" ] && continue
        BOXES=$((BOXES + 1))
        "$CLOSER" "$box" >/dev/null 2>&1
    done < <(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) \(".*"\):.*/\1 \2/p')
}

# The game window comes and keeps running; its close box then ends the program with status 0.
expect_goes_on() {
    local started=$SECONDS
    wait_for_window '^Quorvant$'
    WINDOW=$FOUND BOXES=0
    local window=$FOUND
    for _ in $(seq 20); do
        dismiss_boxes
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null || fail "$CASE: the program ended: $(cat "$WORK/game.log")"
    "$CLOSER" "$window" || fail "$CASE: the close request could not be sent"
    wait_for_exit
    [ "$EXIT_CODE" -eq 0 ] || fail "$CASE: exit code $EXIT_CODE: $(cat "$WORK/game.log")"
    local boxes=""
    [ "$BOXES" -gt 0 ] && boxes=", $BOXES message boxes answered"
    OUTCOME="goes on, closes with 0 (window after $((SECONDS - started)) s$boxes)"
}

# The program ends by itself with a status other than 0, and no game window ever opens.
expect_ends() {
    NO_GAME_WINDOW=1 wait_for_exit
    [ "$EXIT_CODE" -ne 0 ] || fail "$CASE: exit code 0"
    OUTCOME="ends with $EXIT_CODE"
}

# The case, what came of it and the first line it said of the fault (none: "-").
report() {
    printf '%-42s %-44s %s\n' "$CASE" "$OUTCOME" "${SAID:--}"
    SAID=""
}

# A second X server without the GLX extension: a screen that cannot give OpenGL.
start_x_server -extension GLX
NO_GL_DISPLAY=$DISPLAY NO_GL_PID=$XVFB_PID
trap 'kill "$NO_GL_PID" 2>/dev/null; cleanup' EXIT
start_x_server

CASE="no images folder"
make_spoilable_folder
rm -r "$WORK/program/images"
start_game
expect_goes_on
expect_said "LoadPictureGridFile: Could not load file.: images/soldier1.png" "images/pickups2.png"
progress_kept
report

CASE="no sounds folder"
make_spoilable_folder
rm -r "$WORK/program/sounds"
start_game
expect_goes_on
expect_said "sounds/wood03.ogg and 19 more sounds could not be loaded" "sounds/quorvant.ogg could not be loaded"
progress_kept
report

CASE="no audio device"
make_spoilable_folder
# The disk driver comes up, then cannot create its output file: the device fails to open.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/no such folder/out.raw" start_game
expect_goes_on
expect_said "No sound: the audio output could not be opened"
[ "$(grep -c "No sound" "$WORK/game.log")" -eq 1 ] || fail "$CASE: said more than once: $(cat "$WORK/game.log")"
progress_kept
report

CASE="pictures replaced by garbage or cut short"
make_spoilable_folder
garbage "$WORK/program/images/tiles1.png" 5000
cut_short "$WORK/program/images/soldier1.png"
cut_short "$WORK/program/images/logo.png"
garbage "$WORK/program/images/standard16pt.tga" 3000
start_game
expect_goes_on
expect_said "Could not load file.: images/tiles1.png" "Could not load file.: images/soldier1.png"
progress_kept
report

CASE="sounds replaced by garbage or cut short"
make_spoilable_folder
garbage "$WORK/program/sounds/gun.ogg" 5000
cut_short "$WORK/program/sounds/explode1.ogg"
garbage "$WORK/program/sounds/quorvant.ogg" 20000
start_game
expect_goes_on
expect_said "sounds/gun.ogg could not be loaded" "error could not detect ogg file"
progress_kept
report

CASE="levels.qv of garbage"
make_spoilable_folder
garbage "$WORK/program/levels.qv" 200000
start_game
expect_goes_on
progress_kept
OUTCOME="$OUTCOME; read as levels, loaded when played"
report

CASE="levels.qv of 100 000 lines"
make_spoilable_folder
yes "$(grep -m 1 '^width=' "$DATA/generated/levels/builtin_levels.txt")" | head -n 100000 >"$WORK/program/levels.qv"
start_game
expect_goes_on
progress_kept
report

CASE="documents folder that cannot be written"
make_spoilable_folder
rm "$WORK/home/Documents/qvlevel.raw"
chmod 0555 "$WORK/home/Documents"
# Root writes wherever it likes: the program runs without the capabilities that allow it.
RUN=""
[ "$(id -u)" -eq 0 ] && RUN="setpriv --bounding-set=-dac_override,-dac_read_search,-fowner"
start_game
expect_goes_on
RUN=""
expect_said "the progress could not be saved in $WORK/home/Documents/qvlevel.raw"
[ -e "$WORK/home/Documents/qvlevel.raw" ] && fail "$CASE: a progress file was written"
chmod 0755 "$WORK/home/Documents"
report

CASE="screen without OpenGL"
make_spoilable_folder
(cd "$WORK" && DISPLAY=$NO_GL_DISPLAY exec "$WORK/program/quorvant") >"$WORK/game.log" 2>&1 &
GAME_PID=$!
expect_ends
expect_said "Could not initialize openGL"
progress_kept
report

CASE="no screen at all"
make_spoilable_folder
(unset DISPLAY WAYLAND_DISPLAY && cd "$WORK" && exec "$WORK/program/quorvant") >"$WORK/game.log" 2>&1 &
GAME_PID=$!
expect_ends
expect_said "No display"
progress_kept
report
echo "PASS"
