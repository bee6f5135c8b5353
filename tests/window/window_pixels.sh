#!/usr/bin/env bash
# Runs window_pixels on a virtual X display: one that shares memory, one that does not, or one that shares it with a
# window that Qt scales, which must then be painted through Qt.
# usage: window_pixels.sh WINDOW_PIXELS shared|unshared|scaled
set -euo pipefail
program=$1 way=$2

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT
export HOME=$home XDG_RUNTIME_DIR=$home DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-bus
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

server=()
expected=shared
case $way in
unshared) server=(-extension MIT-SHM) expected=unshared ;;
scaled) export QT_SCALE_FACTOR=2 expected=unshared ;;
esac
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "${server[@]}" 3>"$home/display" 2>/dev/null &
for _ in {1..100}; do
    [[ -s $home/display ]] && break
    sleep 0.1
done
[[ -s $home/display ]] || { echo "FAILED: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(<"$home/display") "$program" "$expected"
