#!/usr/bin/env bash
# Configures and builds into the folder given (default "build"); extra arguments go to CMake.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
shift || true
cmake -S "$ROOT" -B "$BUILD" -G Ninja "$@" >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)"
