#!/usr/bin/env bash
# Installs what the game needs to build, run and be tested on Debian (as root or through sudo).
set -euo pipefail

PACKAGES=(
    build-essential cmake pkg-config ninja-build
    libsdl2-dev libsdl2-image-dev libvorbis-dev libogg-dev libboost-dev
    libfreetype-dev libcairo2-dev libpng-dev fonts-dejavu-core fonts-liberation
    libgtest-dev libbenchmark-dev valgrind xvfb xauth xdotool x11-utils xdg-utils imagemagick libx11-dev
    clang libclang-rt-14-dev
)

missing=()
for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
