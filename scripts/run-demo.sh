#!/usr/bin/env bash
# Sets up, builds and runs Corvan on the shipped demo database, replaying the demo flight
# (a traffic pattern at Barnstable, Cape Cod). Runs in a window under X; with no display it
# runs offscreen and can be watched through its control socket.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build" -- Corvan
demo="$top/build/demo"
"$top/scripts/make-demo-folder.sh" "$demo"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run-demo: no display, running offscreen. Try:"
    echo "  scripts/corvan-control $demo/Corvan/corvan.sock state 'screenshot /tmp/corvan.png'"
    export QT_QPA_PLATFORM=offscreen
fi
cd "$demo/Corvan"
"$top/build/bin/Corvan" demo "$@" &
corvan=$!
trap 'kill -TERM $corvan 2>/dev/null || true' INT TERM
# NAV leaves the introduction; command 32 starts the replay of the demo flight.
"$top/scripts/corvan-control" "$demo/Corvan/corvan.sock" "0 0" "32 0" >/dev/null || true
wait $corvan
