# Sourced by the benchmarks that run a whole game under Xvfb (bench/startup/startup.sh,
# bench/memory/resident.sh, bench/compare.sh): one start of this game or of Pingus, timed through
# the present probe and measured through /proc. The caller sets BUILD (the build folder) first.
# Each run leaves its figures in variables; times are in microseconds.
# shellcheck disable=SC2034  # the figures are read by the scripts that source this one

BENCH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PROGRAM="$BUILD/quorvant"
DATA="$BUILD"
PROBE="$BUILD/bench/startup/libqv_present_probe.so"
# The window folder, the X server, waiting for a window and "Play" in the dialog: as the
# end-to-end tests do it.
# shellcheck source=tests/e2e/common.sh
. "$BENCH/../tests/e2e/common.sh"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
PINGUS=/usr/lib/games/pingus/pingus
PINGUS_DATA=/usr/share/games/pingus/data
# A level of Pingus to stand beside Tunnels: its first tutorial level of bashing.
PINGUS_LEVEL=$PINGUS_DATA/levels/tutorial/basher-tutorial-grumbel.pingus
# How long a screen is left to run before its resident set is read.
SETTLE_SECONDS=${SETTLE_SECONDS:-3}

now_us() {
    local t=$EPOCHREALTIME
    echo "${t/[.,]/}"
}

# Sets PRESENT to the time of the Nth present (counted from 1) whose window caption matches the
# pattern ("-" for SDL 1.2, which names no window), waiting up to 60 s; fails when the program ends
# first.
present_time() { # pattern [n]
    local pattern=$1 n=${2:-1} deadline=$((SECONDS + 60))
    PRESENT=""
    while [ "$SECONDS" -lt "$deadline" ]; do
        PRESENT=$(awk -v p="$pattern" -v n="$n" '{ t = $1; $1 = ""; $2 = ""; sub(/^  /, "") }
                                                  $0 ~ p && ++k == n { print t; exit }' "$WORK/present.log" 2>/dev/null)
        [ -n "$PRESENT" ] && return
        kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before its present $n: $(cat "$WORK/game.log")"
        sleep 0.01
    done
    fail "no present $n of a window matching $pattern in 60 s"
}

# The resident set and the private part of it (what the process wrote or alone maps; the shared
# libraries' pages, Mesa's and LLVM's above all, are not in it), in KB: "rss private".
memory_kb() {
    awk '/^Rss:/ { r = $2 } /^Private_(Clean|Dirty):/ { p += $2 } END { print r, p }' \
        "/proc/$GAME_PID/smaps_rollup"
}

# "name nanoseconds" for each thread of the game, the main thread named "main", the others by their
# names ("quorvant" for the threads the engine starts, the music stream's among them).
task_times() {
    local t
    for t in /proc/"$GAME_PID"/task/*; do
        if [ "${t##*/}" = "$GAME_PID" ]; then echo "main $(cut -d' ' -f1 "$t/schedstat")"
        else echo "$(cat "$t/comm") $(cut -d' ' -f1 "$t/schedstat")"; fi
    done
}

# The CPU time of each thread of the program over SECONDS seconds, as shares of a core, one
# "name share" a line (threads of one name summed).
thread_shares() { # seconds
    local before after
    before=$(task_times)
    sleep "$1"
    after=$(task_times)
    awk -v s="$1" 'NR == FNR { b[FNR] = $NF; next } { n = $0; sub(/ [0-9]+$/, "", n); c[n] += $NF - b[FNR] }
                   END { for (n in c) printf "%s %.4f\n", n, c[n] / (s * 1e9) }' \
        <(echo "$before") <(echo "$after") | sort -k2 -rn
}

# The number of pixels of a block of the window that pass an awk test on r, g and b.
pixels_passing() { # window x y w h test
    import -window "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' "NR > 1 { r = \$2; g = \$3; b = \$4; if ($6) n++ } END { print n + 0 }"
}

# The frames the program has presented so far (the present probe writes a line for each).
presented() {
    [ -f "$WORK/present.log" ] && wc -l <"$WORK/present.log" || echo 0
}

# Waits until at least MIN pixels of the block pass the test, for 20 s of the program's own frames
# (50 a second: a busy machine that runs it slowly gives it as long as a quiet one would) and at
# most 120 s of the clock; fails with what.
await_pixels() { # what window x y w h test min
    local frames=$(($(presented) + 1000)) deadline=$((SECONDS + 120))
    until [ "$(pixels_passing "$2" "$3" "$4" "$5" "$6" "$7")" -ge "$8" ]; do
        [ "$(presented)" -ge "$frames" ] && fail "$1: not on the screen after 20 s of the program's frames"
        [ "$SECONDS" -ge "$deadline" ] && fail "$1: not on the screen after 120 s ($(presented) frames presented)"
        sleep 0.1
    done
}
WHITE='r > 200 && g > 200 && b > 200'
RED='r > 150 && g < 80 && b < 80'

click_at() { # window x y
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.1
    xdotool click 1
}

stop_game() {
    end_program "$GAME_PID"
    GAME_PID=""
}

# One start of this game: the dialog, Return, the first frame, the title. With "level" also the
# resident set in Tunnels (level 35, opened from the level list with the progress file at 35).
# Sets Q_DIALOG (launch to the dialog's first frame), Q_FIRST and Q_TITLE (Return to the game
# window's first frame, and to the main loop's first title frame), Q_START (launch to the title
# without the time the dialog waited for Return), Q_MEM_DIALOG, Q_MEM_TITLE, Q_MEM_LEVEL ("rss
# private" in KB: at the dialog, the floor of a program with a window and Mesa, at the title and in
# the level), Q_THREADS (the threads' shares of a core at the title, "name share" a line, the main
# thread named "main").
run_quorvant() { # [level]
    make_program_folder
    mkdir -p "$HOME/Documents"
    printf '\042\000\000\000' >"$HOME/Documents/qvlevel.raw" # level index 34: Tunnels is open
    rm -f "$WORK/present.log"
    local launch return
    launch=$(now_us)
    (cd "$WORK" && LD_PRELOAD="$PROBE" QV_PRESENT_LOG="$WORK/present.log" exec "$WORK/program/quorvant") \
        >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    present_time '^Welcome to Quorvant!$'
    local dialog=$PRESENT
    wait_for_window '^Welcome to Quorvant!$'
    if [ "${1:-}" = level ]; then
        sleep "$SETTLE_SECONDS"
        Q_MEM_DIALOG=$(memory_kb)
    fi
    return=$(now_us)
    xdotool windowfocus --sync "$FOUND" key Return || fail "could not press Return in the dialog"
    present_time '^Quorvant$' 1
    local first=$PRESENT
    present_time '^Quorvant$' 2
    local title=$PRESENT
    Q_DIALOG=$((dialog - launch))
    Q_FIRST=$((first - return))
    Q_TITLE=$((title - return))
    Q_START=$((Q_DIALOG + Q_TITLE))
    sleep "$SETTLE_SECONDS"
    Q_MEM_TITLE=$(memory_kb)
    Q_THREADS=$(thread_shares 2)
    if [ "${1:-}" = level ]; then
        wait_for_window '^Quorvant$'
        local window=$FOUND
        click_at "$window" 240 300 # the title gives way to the main menu
        # "level", red under the pointer once the menu rests; then the level list, level 35's
        # button in the third column, fifth row, its label white once open; then its panel.
        xdotool mousemove --window "$window" 240 206
        await_pixels '"level" in the main menu' "$window" 140 197 200 19 "$RED" 30
        sleep 0.3
        click_at "$window" 240 206
        await_pixels "level 35 open in the level list" "$window" 270 100 60 14 "$WHITE" 10
        sleep 0.3
        click_at "$window" 258 108
        await_pixels "the mission panel of level 35" "$window" 100 138 280 20 "$WHITE" 30
        sleep 0.3
        click_at "$window" 240 60 # the panel closes
        sleep "$SETTLE_SECONDS"
        Q_MEM_LEVEL=$(memory_kb)
    fi
    stop_game
}

# One start of Pingus in a 480 x 415 window with its OpenGL renderer: to its first frame, and its
# resident set on its menu; with "level" a second start, into a level, and the resident set there.
# Sets P_FIRST (launch to the first frame), P_MEM_MENU, P_MEM_LEVEL ("rss private" in KB).
run_pingus() { # [level]
    mkdir -p "$WORK/pingus"
    start_pingus
    present_time '.*' 1
    P_FIRST=$((PRESENT - PINGUS_LAUNCH))
    sleep "$SETTLE_SECONDS"
    P_MEM_MENU=$(memory_kb)
    stop_game
    if [ "${1:-}" = level ]; then
        start_pingus "$PINGUS_LEVEL"
        present_time '.*' 1
        wait_for_window 'Pingus'
        sleep 2
        # The level's start screen: space plays (its button lies outside a window this small).
        xdotool windowfocus "$FOUND" 2>/dev/null
        xdotool key space
        sleep "$SETTLE_SECONDS"
        P_MEM_LEVEL=$(memory_kb)
        stop_game
    fi
}

# Pingus started with the probe, its own user folder and no settings file. Sets PINGUS_LAUNCH to
# the moment of the start.
start_pingus() { # [level file]
    rm -f "$WORK/present.log"
    PINGUS_LAUNCH=$(now_us)
    LD_PRELOAD="$PROBE" QV_PRESENT_LOG="$WORK/present.log" "$PINGUS" --datadir "$PINGUS_DATA" -w -g 480x415 \
        --renderer=opengl --no-cfg-file -u "$WORK/pingus" "$@" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
}

# Order statistics of whole numbers, one a line on stdin: "min median".
min_median() {
    sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                                        printf "%d %d\n", v[1], m }'
}
