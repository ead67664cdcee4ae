#!/usr/bin/env bash
# Sets up, builds and starts the game: a Release build of the program and its data only, in a build
# folder of its own ("build-play"), so that playing and testing never rebuild each other. CMake is
# configured only when the folder is new; later builds re-run it themselves when a CMake file changed.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build-play"
"$ROOT/scripts/setup.sh"
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD" --target quorvant --parallel "$(nproc)"
exec "$BUILD/quorvant"
