#!/usr/bin/env bash
# levelnotes: writes levels/README.md, one line a built-in level, from what the tools print: the idea
# (the first comment of its solution file), the shipped solution's commands and ticks (the replay
# tool) and the solver's shortest win or how deep it searched without one.
#   tools/levelnotes/levelnotes.sh BUILD_DIR [NUMBER...]
# Each search runs on one job, so that its states come in the same order and it ends at the same
# place on every run: the file changes only when the game, the tools or the levels do. The numbers
# given are searched again; the others keep their results from an earlier run in BUILD_DIR.
# All 36 took 65 minutes on six cores of a machine whose load stood at 40 to 110 (level 13, the
# slowest, 52 of them); the searches that find a win stop early, most of them within two minutes.
set -euo pipefail

# The solver's budget for every level: a count of states, never the clock.
readonly STATES=12000
# State processes each search keeps (the rest are played again from the start): six searches keep
# 12000 processes at most, well under the machine's limit of processes.
readonly ALIVE=2000
# Only a stop against a level that cannot end: a search that hits it is reported as such.
readonly SECONDS_CAP=10800
# Levels searched side by side.
readonly PARALLEL=${QV_LEVELNOTES_JOBS:-6}
readonly LEVELS=36

if [[ $# -lt 1 || ! -x "$1/solver" || ! -x "$1/replay" ]]; then
    echo "usage: $0 BUILD_DIR [NUMBER...]   (BUILD_DIR holds the built solver and replay)" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
shift
repo=$(cd "$(dirname "$0")/../.." && pwd)
results="$build/levelnotes"
mkdir -p "$results"

numbers=("$@")
if [[ ${#numbers[@]} -eq 0 ]]; then
    numbers=($(seq 1 "$LEVELS"))
fi

# One level: the replay's line and the solver's output, each in a file of its own.
one_level() {
    local number=$1 build=$2 repo=$3 results=$4
    local nn
    nn=$(printf "%02d" "$number")
    export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    "$build/replay" "$number" "$repo/levels/solutions/$nn.txt" >"$results/$nn.replay" 2>/dev/null || true
    local status=0
    "$build/solver" "$number" --jobs 1 --states "$STATES" --alive "$ALIVE" --seconds "$SECONDS_CAP" \
        --quiet >"$results/$nn.solver.part" 2>/dev/null || status=$?
    echo "$status" >"$results/$nn.status"
    mv "$results/$nn.solver.part" "$results/$nn.solver"
    echo "level $nn searched" >&2
}
export -f one_level
export STATES ALIVE SECONDS_CAP

start=$(date +%s)
printf "%s\n" "${numbers[@]}" | xargs -P "$PARALLEL" -I{} bash -c 'one_level "$@"' _ {} "$build" "$repo" "$results"
echo "searched in $(($(date +%s) - start)) s" >&2

# The solution's first comment block without the level's name: the idea in a sentence.
idea() {
    awk 'NR == 1 && !/^#/ { exit } /^#/ { sub(/^# ?/, ""); printf "%s%s", (NR > 1 ? " " : ""), $0; next } { exit }' "$1" |
        sed -e 's/^[^:]*: //' -e 's/^./\U&/' -e 's/|/\\|/g'
}

commands() {
    sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$1" | grep -c .
}

# "won in 278 ticks" -> "278 ticks"; anything else as the replay said it.
shipped() {
    local line
    line=$(head -n 1 "$1")
    if [[ $line =~ ^won\ in\ ([0-9]+)\ ticks$ ]]; then
        echo "${BASH_REMATCH[1]} ticks"
    else
        echo "**${line:-no result}**"
    fi
}

# The solver's first line says how the search ended.
searched() {
    local file=$1 status=$2 first states
    first=$(head -n 1 "$file")
    states=$(sed -n 2p "$file" | sed -n 's/^# \([0-9]*\) states.*/\1/p')
    if [[ $first =~ the\ shortest\ win,\ ([0-9]+)\ moves,\ ([0-9]+)\ ticks ]]; then
        local text="${BASH_REMATCH[1]} moves, ${BASH_REMATCH[2]} ticks"
        [[ $status == 0 ]] || text+=" (**the replay tool does not win it**)"
        echo "$text"
    elif [[ $first == *"every state the moves reach was searched"* ]]; then
        echo "no win in any of its $states states"
    elif [[ $first =~ searched\ ([0-9]+)\ moves\ deep ]]; then
        local text="none within $STATES states: searched ${BASH_REMATCH[1]} moves deep"
        [[ ${states:-0} -ge $STATES ]] || text+=" (**stopped by the clock**)"
        echo "$text"
    else
        echo "**the search did not run**"
    fi
}

readme="$repo/levels/README.md"
{
    echo "# The built-in levels"
    echo
    echo "Written by \`tools/levelnotes/levelnotes.sh BUILD_DIR\` from the replay tool and the solver;"
    echo "run it again after a change to a level, a solution or the game's rules. Each idea is the"
    echo "first comment of the level's solution in solutions/. The solver searches breadth first for"
    echo "the fewest moves, on one job, at most $STATES different states a level."
    echo
    echo "| level | name | idea | shipped solution | solver |"
    echo "|---|---|---|---|---|"
    for number in $(seq 1 "$LEVELS"); do
        nn=$(printf "%02d" "$number")
        solution="$repo/levels/solutions/$nn.txt"
        if [[ ! -f $results/$nn.solver || ! -f $results/$nn.replay ]]; then
            echo "levelnotes: level $nn has not been searched in $build: run it for all levels" >&2
            exit 1
        fi
        name=$(sed -n 's/.*&name=//p' "$repo/levels/maps/$nn.map" | head -n 1)
        echo "| $nn | $name | $(idea "$solution") | $(commands "$solution") commands, $(shipped "$results/$nn.replay") |" \
            "$(searched "$results/$nn.solver" "$(cat "$results/$nn.status")") |"
    done
} >"$readme.part"
mv "$readme.part" "$readme"
echo "wrote $readme" >&2
