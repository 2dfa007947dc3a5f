#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests use, when missing, and
# any more named on the command line: scripts/setup.sh [package...]
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev libxtst-dev libx11-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    python3
    gpsd gpsd-clients python3-distutils  # a real gpsd and gpsfake (which imports distutils)
    libxml2-utils  # xmllint checks the exported GPX against its schema
    xvfb openbox x11-utils xdotool  # planner under a real X server and window manager
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
