#!/usr/bin/env bash
# Sets up, builds and runs Corvan on the shipped demo database, replaying the demo flight.
# Runs in a window under X; with no display it runs offscreen.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build" -- Corvan
demo="$top/build/demo"
"$top/scripts/make-demo-folder.sh" "$demo"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run-demo: no display; running offscreen (ask it for a screenshot: echo 'screenshot /tmp/corvan.png' | nc -U $demo/Corvan/corvan.sock)"
    export QT_QPA_PLATFORM=offscreen
fi
cd "$demo/Corvan"
exec "$top/build/bin/Corvan" demo "$@"
