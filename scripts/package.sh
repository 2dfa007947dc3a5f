#!/usr/bin/env bash
# Builds the Debian package corvan_<version>_<arch>.deb in a build folder (default build/)
# from that folder's build: scripts/package.sh [folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
"$top/scripts/setup.sh"
# Dated by the last commit, so that the same source makes the same package.
SOURCE_DATE_EPOCH=$(git -C "$top" log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
# The package installs in /usr. Only the install prefix changes: nothing is compiled again.
"$top/scripts/build.sh" "$build" -DCMAKE_INSTALL_PREFIX=/usr
rm -f "$build"/corvan_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/corvan_*.deb
