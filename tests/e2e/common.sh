# Shared by the end-to-end scripts: a work folder removed at exit, a program folder and HOME of
# the test's own with the data folders beside the program, an X server of its own, and waiting
# for a window by its caption. Sourced; the script sets PROGRAM and DATA first.

WORK=$(mktemp -d "${TMPDIR:-/tmp}/qv-e2e.XXXXXX")
XVFB_PID="" GAME_PID=""
# Ends a program with SIGTERM and waits for it, at most 10 s: one that is still running then has
# hung, which is said on stderr, and it is killed so that the test ends with its own verdict.
end_program() { # pid
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 200); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$1" 2>/dev/null; then
        echo "process $1 ($(cat "/proc/$1/comm" 2>/dev/null)) did not end within 10 s of SIGTERM: killed" >&2
        kill -KILL "$1" 2>/dev/null
    fi
    wait "$1" 2>/dev/null
}
cleanup() {
    [ -n "$GAME_PID" ] && end_program "$GAME_PID"
    [ -n "$XVFB_PID" ] && end_program "$XVFB_PID"
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# The program folder: the program, links to the read-only data folders, a copy of "data".
make_program_folder() {
    rm -rf "$WORK/program" "$WORK/home"
    mkdir -p "$WORK/program" "$WORK/home"
    cp "$PROGRAM" "$WORK/program/quorvant"
    for folder in images sounds help; do
        [ -e "$DATA/$folder" ] && ln -s "$DATA/$folder" "$WORK/program/$folder"
    done
    [ -d "$DATA/data" ] && cp -r "$DATA/data" "$WORK/program/data"
}

# An X server on a free display (Xvfb picks the number and writes it to the descriptor), 1024 x 768;
# any arguments go to Xvfb as well. Without -noreset the server resets whenever its last client
# leaves, and a program that connects just then (one whose probe connection has just closed, or the
# next program of a script) finds no display.
start_x_server() {
    exec 5>"$WORK/display"
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset -auth /dev/null "$@" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    exec 5>&-
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(cat "$WORK/display")"
    export HOME="$WORK/home"
    unset SDL_VIDEODRIVER XDG_CONFIG_HOME
}

# Sets FOUND to the id of the first window whose caption matches the pattern once it is on the
# screen, waiting up to 40 s (generous: on a machine busy with the rest of the suite the start can
# take a while); fails when the program ends first or no such window comes. A window has its caption
# before it is mapped, and focusing it then fails.
wait_for_window() {
    local pattern=$1 deadline=$((SECONDS + 40))
    FOUND=""
    while [ "$SECONDS" -lt "$deadline" ]; do
        FOUND=$(xdotool search --name "$pattern" 2>/dev/null | head -n 1)
        [ -n "$FOUND" ] && xwininfo -id "$FOUND" 2>/dev/null | grep -q "Map State: IsViewable" && return
        kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended early: $(cat "$WORK/game.log")"
        sleep 0.05
    done
    fail "no window matching $pattern; windows: $(xwininfo -root -children 2>&1 | tail -n +5);" \
        "program log: $(cat "$WORK/game.log"); X server log: $(cat "$WORK/xvfb.log")"
}

# Sets EXIT_CODE to the program's exit status once it has ended, waiting up to 5 s; fails when it is
# still running then. While waiting, no game window may appear when NO_GAME_WINDOW is set.
wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        if [ -n "${NO_GAME_WINDOW:-}" ] && xdotool search --name '^Quorvant$' >/dev/null 2>&1; then
            fail "a game window opened"
        fi
        sleep 0.05
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "still running 5 s later"
    wait "$GAME_PID"
    EXIT_CODE=$?
    GAME_PID=""
}

# The frames the program has presented so far, counted by the swap probe (the program runs with
# LD_PRELOAD naming the probe and QV_SWAP_LOG="$WORK/swaps").
presents() {
    [ -f "$WORK/swaps" ] && wc -l <"$WORK/swaps" || echo 0
}

# Waits until the program has presented N more frames: input sent before the call has then been
# read, and the last frame shows what came of it, however slowly a busy machine runs the program.
# Fails when the program ends, or when 60 s pass without them.
await_presents() { # n
    local want deadline=$((SECONDS + 60))
    want=$(($(presents) + $1))
    until [ "$(presents)" -ge "$want" ]; do
        kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended: $(cat "$WORK/game.log")"
        [ "$SECONDS" -ge "$deadline" ] && fail "the program presented no $1 frames in 60 s"
        sleep 0.02
    done
}

# A deadline in the program's own time, SECONDS of its 50 frames a second: a machine that runs it
# slowly gives it as many frames as a quiet one would. past_deadline tells when it has come.
deadline_in() { # seconds
    echo $(($(presents) + $1 * 50))
}
past_deadline() { # deadline
    [ "$(presents)" -ge "$1" ]
}

# Plays in the start-up dialog the way a player at the keyboard does: focus it and press Return.
press_play_in_dialog() {
    wait_for_window '^Welcome to Quorvant!$'
    xdotool windowfocus --sync "$FOUND" key Return || fail "could not press Return in the dialog"
}
