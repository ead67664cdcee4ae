#!/usr/bin/env bash
# The soak, like every tool that runs the game headless, ends on SIGTERM and on SIGINT as any
# program does: at once, killed by the signal. Each is sent while a long pass runs, once the game's
# window has its OpenGL driver loaded (SDL has started its events by then, and with them any
# handlers of its own).
# Arguments: the soak program. The offscreen video driver comes from the environment.
set -u
SOAK=$1
WORK=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -s KILL "$pid" 2>/dev/null; rm -rf "$WORK"' EXIT
# A background job of a shell without job control ignores SIGINT: this one has job control.
set -m

fail() {
    echo "FAIL: $*"
    exit 1
}

for signal in TERM INT; do
    TMPDIR="$WORK" "$SOAK" --ticks 999999 1 >"$WORK/soak.log" 2>&1 &
    pid=$!
    for _ in $(seq 600); do
        grep -q libEGL "/proc/$pid/maps" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || fail "soak ended before its window opened: $(cat "$WORK/soak.log")"
        sleep 0.1
    done
    grep -q libEGL "/proc/$pid/maps" 2>/dev/null || fail "soak opened no window in 60 s"
    kill -s "$signal" "$pid"
    sent=$(date +%s%N)
    # Whatever has not ended 5 s after the signal is killed, and says so in its status. The shell
    # watches itself: a watchdog of its own in a subshell, killed in turn, ran the EXIT trap on a
    # busy machine and took the work folder away under the next round.
    for _ in $(seq 500); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    ms=$((($(date +%s%N) - sent) / 1000000))
    kill -s KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    status=$?
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" -eq "$expected" ] ||
        fail "SIG$signal: soak ended with status $status after $ms ms, not killed by the signal ($expected)"
    echo "SIG$signal: soak killed by the signal $ms ms after it was sent"
done
