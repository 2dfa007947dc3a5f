#!/usr/bin/env bash
# Sets up, builds and runs every test (unit, tool and end-to-end).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
build=${BUILD_DIR:-$top/build}
"$top/scripts/build.sh" "$build" -DCORVAN_BENCH=ON
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
