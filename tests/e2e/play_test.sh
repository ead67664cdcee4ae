#!/usr/bin/env bash
# The real program played as a player plays it, under Xvfb with xdotool, reading the screen only
# through screenshots: the start-up dialog, the title, the main menu, level 1 walked, climbed and
# jumped through by clicks on its markers, the mission-complete screen, level 2, the in-game menu,
# Escape to the main menu, the level list, the options, the close box, and the progress file.
# What it waits for it gives the program's own time, counted in the frames it presents (the swap
# probe counts them), so that a busy machine slows the test and the program alike.
# Arguments: the program, the swap probe, the close helper, the build's data folder, the folder for
# screenshots.
set -uo pipefail
PROGRAM=$1 PROBE=$2 CLOSER=$3 DATA=$4 SHOTS=$5

# shellcheck source=tests/e2e/common.sh
. "$(dirname "$0")/common.sh"
# What it saw goes with a failure: the screenshots and the program's own words.
fail() {
    echo "FAIL: $*"
    echo "screenshots: $SHOTS"
    [ -s "$WORK/game.log" ] && echo "program log: $(cat "$WORK/game.log")"
    exit 1
}
step() { echo "-- $*"; }

rm -rf "$SHOTS"
mkdir -p "$SHOTS"
make_program_folder
start_x_server
# The probe is no sanitized library; it may come before the sanitizer's runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
(cd "$WORK" && LD_PRELOAD="$PROBE" QV_SWAP_LOG="$WORK/swaps" exec "$WORK/program/quorvant") \
    >"$WORK/game.log" 2>&1 &
GAME_PID=$!

# ---- Looking at the screen -------------------------------------------------------------------

# A screenshot of the window's client area, kept as $SHOTS/NAME.png, once the program has drawn
# what the input before it asked for.
shot() {
    await_presents 5
    import -window "$WINDOW" "$SHOTS/$1.png" 2>/dev/null || fail "no screenshot of the window for $1"
}

# The pixels of a block of a screenshot, one "x y r g b" a line (x and y in the window).
pixels() { # name x y w h
    convert "$SHOTS/$1.png" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- 2>/dev/null |
        sed -n "s/^\([0-9]*\),\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4 \5/p" |
        awk -v ox="$2" -v oy="$3" '{ print $1 + ox, $2 + oy, $3, $4, $5 }'
}

# How many pixels of the block pass an awk test on r, g and b.
count() { # name x y w h test
    pixels "$1" "$2" "$3" "$4" "$5" | awk "{ r = \$3; g = \$4; b = \$5; if ($6) n++ } END { print n + 0 }"
}
RED='r > 150 && g < 80 && b < 80'
WHITE='r > 200 && g > 200 && b > 200'
GREY='r > 140 && r < 200 && g > 140 && g < 200 && b > 140 && b < 200'

# Fails with what the block held when fewer than MIN (or more than MAX) of its pixels pass.
probe() { # what name x y w h test min [max]
    local what=$1 n
    n=$(count "$2" "$3" "$4" "$5" "$6" "$7")
    if [ "$n" -lt "$8" ] || { [ -n "${9:-}" ] && [ "$n" -gt "$9" ]; }; then
        echo "what the screen held at ($3, $4) size $5 x $6 in $2.png (x y r g b), $n passing '$7':"
        pixels "$2" "$3" "$4" "$5" "$6" | awk 'NR % 7 == 1' | head -n 40
        fail "$what: $n pixels where ${8}${9:+ to $9} were expected"
    fi
}

# The number of pixels that differ between the same block of two screenshots.
differ() { # name1 name2 x y w h
    local geometry="$5x$6+$3+$4"
    compare -metric AE -fuzz 3% "$SHOTS/$1.png[$geometry]" "$SHOTS/$2.png[$geometry]" null: 2>&1 |
        sed 's/[^0-9].*//'
}

# ---- Acting as a player ----------------------------------------------------------------------

point() { xdotool mousemove --window "$WINDOW" "$1" "$2"; }
click() { # x y
    point "$1" "$2"
    sleep 0.1
    xdotool click 1
    sleep 0.15
}
key() {
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null
    xdotool key "$1"
}

# Waits until a probe passes, taking a fresh screenshot each time.
await() { # seconds what name x y w h test min [max]
    local deadline n
    deadline=$(deadline_in "$1")
    shift
    while :; do
        shot "$2"
        n=$(count "$2" "$3" "$4" "$5" "$6" "$7")
        if [ "$n" -ge "$8" ] && { [ -z "${9:-}" ] || [ "$n" -le "$9" ]; }; then
            return 0
        fi
        past_deadline "$deadline" && probe "$@"
        sleep 0.1
    done
}

# Waits for a screen that fades in from black to stand still: a click during the fade is lost. The
# block must not hold anything that moves by itself.
settle() { # name x y w h
    local deadline geometry="$4x$5+$2+$3" n
    deadline=$(deadline_in 10)
    while :; do
        shot "$1"
        sleep 0.1
        shot "$1.next"
        n=$(compare -metric AE "$SHOTS/$1.png[$geometry]" "$SHOTS/$1.next.png[$geometry]" null: 2>&1 |
            sed 's/[^0-9].*//')
        rm -f "$SHOTS/$1.next.png"
        [ "${n:-1}" -eq 0 ] && return 0
        past_deadline "$deadline" && fail "$1.png still changes at ($2, $3) size $4 x $5"
    done
}

# A cell of a level that does not scroll: its top-left corner on the screen (the camera stands at
# (-16, -16)).
cell_x() { echo $(($2 * 32 + 16)); }
cell_y() { echo $(($1 * 32 + 16)); }

# How many pixels of a block are white in the first screenshot and clearly darker in the second.
whitened() { # name1 name2 x y w h
    paste -d ' ' <(pixels "$1" "$3" "$4" "$5" "$6") <(pixels "$2" "$3" "$4" "$5" "$6") |
        awk '$3 > 190 && $4 > 190 && $5 > 190 && ($3 + $4 + $5) - ($8 + $9 + $10) > 45 { n++ }
             END { print n + 0 }'
}

# Waits until the HUD draws a marker in the cell, seen the way a player sees it: a marker under the
# pointer is drawn whole, elsewhere dimmed, so its white lines brighten where the pointer comes,
# and on the first levels its white tooltip ("walk", "climb", "jump") comes up over the cell. The
# thin line icons can lie half under a hint arrow, so both count. The pictures that animate there
# (the soldier, the exit's glow, the hint arrows) hold no white while they stand, but a soldier
# that lands between the two screenshots can brighten a few pixels by chance, and a click during
# the landing is refused: the marker must be seen in two rounds in a row. The pointer stands at
# the cell's lower right corner (it is drawn down and right of its point).
await_marker() { # what row column
    local x y n deadline seen=0
    deadline=$(deadline_in 20)
    x=$(cell_x "$2" "$3")
    y=$(cell_y "$2" "$3")
    while :; do
        point $((x + 30)) $((y + 30))
        sleep 0.12
        shot hover
        point 240 24
        sleep 0.12
        shot away
        n=$(($(whitened hover away $((x + 1)) $((y + 8)) 28 22) +
            $(whitened hover away $((x - 50)) $((y - 7)) 132 15)))
        if [ "$n" -ge 6 ]; then
            seen=$((seen + 1))
            [ "$seen" -ge 2 ] && return 0
        else
            seen=0
        fi
        past_deadline "$deadline" &&
            fail "$1: no marker drawn at cell ($2, $3): $n white pixels brighter under the pointer" \
                "(hover.png, away.png)"
    done
}

# A marker's action: wait for it, keep the screen as NAME.png when a name is given, then click the
# middle of its cell.
move() { # what row column [name]
    await_marker "$1" "$2" "$3"
    [ -n "${4:-}" ] && shot "$4"
    click $(($(cell_x "$2" "$3") + 16)) $(($(cell_y "$2" "$3") + 16))
}

# ---- The dialog ------------------------------------------------------------------------------

step "start-up dialog"
press_play_in_dialog

# ---- Title and main menu ---------------------------------------------------------------------

step "title"
wait_for_window '^Quorvant$'
WINDOW=$FOUND
# The title: the credits on two lines at (8, 384) and (8, 394), white.
await 10 "the title's credits" title 8 384 180 10 "$WHITE" 40
probe "the title's second credit line" title 8 394 180 10 "$WHITE" 40
click 240 300

step "main menu"
# The panel slides in and rests with its rows at 177, 197 and 217; the row under the pointer is red.
point 240 186
await 10 '"play" under the pointer' main_menu 140 177 200 19 "$RED" 30
probe '"level", not under the pointer' main_menu 140 197 200 19 "$RED" 0 0
[ "$(differ title main_menu 30 20 420 100)" -le 50 ] || fail "the logo at (30, 20) moved from title to menu"
[ "$(differ title main_menu 140 160 200 90)" -ge 500 ] || fail "no menu panel came up at 157"
click 240 186

# ---- Level 1 ---------------------------------------------------------------------------------

step "level 1"
# The mission panel with the level's title, white at y 138; the counts "x0" white at y 404.
# The counts come once the fade into the level has ended.
await 10 "the pickaxe count at (36, 404)" level1_panel 36 404 14 11 "$WHITE" 5
probe "level 1's title over its panel" level1_panel 100 138 280 20 "$WHITE" 30
probe "the block count at (162, 404)" level1_panel 162 404 14 11 "$WHITE" 5
# A press anywhere closes the panel; the soldier in cell (6, 0) is then chosen by a click on it.
click 240 60
await 5 "the panel closed" level1 100 138 280 20 "$WHITE" 0 0
click $(($(cell_x 6 0) + 16)) $(($(cell_y 6 0) + 16))

# The walk, the climbs and the jumps the hints point at, to the exit in cell (5, 13).
move "walk right" 6 2 level1_hud
move "climb onto the first block" 5 3
move "walk off its edge" 5 4
move "walk right" 6 5
move "climb onto the second block" 5 6
move "walk right" 5 7
move "jump the gap" 4 9
move "walk right" 5 10
move "jump the spikes" 4 12
move "walk into the exit" 5 13

step "mission complete"
# The headline, white at y 60, and "Click to continue..." at y 90.
await 20 "the mission-complete headline" mission_complete 60 60 360 20 "$WHITE" 100
settle mission_complete 60 60 360 50
probe '"Click to continue..."' mission_complete 160 90 160 14 "$WHITE" 20
click 240 300

step "level 2"
await 10 "level 2's title over its panel" level2 100 138 280 20 "$WHITE" 30
settle level2 100 138 280 20
[ "$(differ level1_panel level2 100 138 280 20)" -ge 20 ] || fail "level 2's title reads as level 1's"
click 240 60

# ---- The in-game menu, Escape, the level list, the options -----------------------------------

step "in-game menu"
# The menu button on the bottom bar, at (344, 383): the panel slides in and rests at 147.
click 360 399
point 240 176
await 10 '"return" under the pointer' game_menu 140 167 200 19 "$RED" 30
click 240 176
await 10 "the level back after the menu slid out" level2_again 140 167 200 60 "$RED" 0 0

step "Escape to the main menu"
key Escape
point 240 206
await 10 '"level" under the pointer' main_menu_escape 140 197 200 19 "$RED" 30
settle main_menu_escape 140 177 200 60
click 240 206

step "level list"
# Button i at (20 + 115 * (i / 15), 20 + 20 * (i % 15)), its label 20 to the right: level 2 is
# open (white), level 3 locked (grey).
point 240 380
await 10 "level 2 open" level_list 40 43 60 12 "$WHITE" 10
settle level_list 40 20 60 300
probe "level 2 open" level_list 40 43 60 12 "$WHITE" 10
probe "level 3 locked: no white" level_list 40 63 60 12 "$WHITE" 0 0
probe "level 3 locked: grey" level_list 40 63 60 12 "$GREY" 10
click 60 68
await_presents 25
shot level_list_locked
[ "$(differ level_list level_list_locked 20 20 440 300)" -le 400 ] || fail "a click on locked level 3 left the list"
# "back", centred at y 319.
click 240 328

step "options"
point 240 226
await 10 "the main menu back" main_menu_back 140 217 200 19 "$RED" 30
settle main_menu_back 140 177 200 60
click 240 226
await_presents 40
shot options
click 240 186 # "sound"
await_presents 25
shot options_sound_off
click 240 206 # "music"
await_presents 25
shot options_music_off
# The check boxes stand at the rows' left edge, x 140: each click changes its own box only.
[ "$(differ options options_sound_off 140 177 18 18)" -ge 20 ] || fail '"sound" did not change its box'
[ "$(differ options options_sound_off 140 197 18 18)" -le 2 ] || fail '"sound" changed the music box'
[ "$(differ options_sound_off options_music_off 140 197 18 18)" -ge 20 ] || fail '"music" did not change its box'

# ---- Closing, and what stays -----------------------------------------------------------------

step "close box"
"$CLOSER" "$WINDOW" || fail "the close request could not be sent"
wait_for_exit
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE after the close box"

PROGRESS_FILE="$HOME/Documents/qvlevel.raw"
[ -f "$PROGRESS_FILE" ] || fail "no progress file at $PROGRESS_FILE"
PROGRESS=$(od -An -tu4 -N4 "$PROGRESS_FILE" | tr -d ' ')
[ "$PROGRESS" = 1 ] || fail "the progress file holds $PROGRESS, not 1 (level 2 open)"
echo "PASS (screenshots in $SHOTS)"
