#!/usr/bin/env bash
# Corvan guides a simulated aircraft to a landing at Barnstable (KHYA) runway 24: flightsim
# follows the guidance that Corvan reports on its control socket and feeds Corvan's GPS
# port through a pseudo-terminal. The script opens the runway page from the RNAV page, picks
# runway 24, left traffic and a downwind entry, and lets Corvan bring the aircraft in.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build" -- Corvan flightsim
demo="$top/build/demo"
"$top/scripts/make-demo-folder.sh" "$demo"
cd "$demo/Corvan"
# The demo hardware with the GPS on port 2 (the pseudo-terminal below).
sed -E 's/^(gpsport +)0/\12/' config/demo.dat >config/land.dat
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run-land-demo: no display, running offscreen. Try:"
    echo "  scripts/corvan-control $demo/Corvan/corvan.sock guidance 'screenshot /tmp/corvan.png'"
    export QT_QPA_PLATFORM=offscreen
fi
socket="$demo/Corvan/corvan.sock"
rm -f "$socket"
# 7 NM south of the field at 1500 ft, heading north.
coproc FLIGHTSIM { "$top/build/bin/flightsim" --follow "$socket" --pty --start 41.55,-70.28,1555,0,100; }
read -r gps <&"${FLIGHTSIM[0]}"
flightsim=$FLIGHTSIM_PID
CORVAN_COM2="$gps" "$top/build/bin/Corvan" land "$@" &
corvan=$!
trap 'kill -TERM $corvan $flightsim 2>/dev/null || true' INT TERM EXIT
control() { "$top/scripts/corvan-control" "$socket" "$@"; }
control "0 0" >/dev/null  # NAV: leave the introduction
until control state | grep -q "airport KHYA"; do sleep 1; done
# Line A to its airport slot and back (ID, knob 2, NAV), GOTO: the runway page.
control "2 0" "27 -1" "0 0" "7 0" >/dev/null
# 06, 15, 24, 33: two down to 24; knob 2 left traffic; knob 4 from ANY to DOWN; GOTO: LAND.
control "25 1" "25 1" "27 -1" "28 2" "7 0" >/dev/null
echo "run-land-demo: guiding the aircraft to KHYA runway 24 (left traffic, downwind entry)"
while kill -0 $corvan 2>/dev/null; do
    control guidance || true
    sleep 5
done
