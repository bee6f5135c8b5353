#!/usr/bin/env bash
# Starts the real program on a virtual X display and plays a new player's first spin with the mouse.
# usage: first_spin.sh ZINGAROO DRIVE [WIDTHxHEIGHT]
# The size of the screen decides between the large HUD and the small one.
set -euo pipefail
zingaroo=$1 drive=$2 size=${3:-1200x900}
width=${size%x*} height=${size#*x}

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT
export HOME=$home XDG_RUNTIME_DIR=$home DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-bus
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
inventory=$home/.local/share/zingaroo/inventory.json

fail() {
    echo "FAILED: $*" >&2
    cat "$home/log" "$inventory" >&2 || true
    exit 1
}

# Runs a command twice a second until it succeeds: how long the program takes is no concern of this test.
eventually() {
    for _ in {1..240}; do
        "$@" && return
        sleep 0.5
    done
    fail "$*"
}

# The driver walks the same way first, to learn where the controls are.
mapfile -t places < <("$drive" --data "$home/rehearsal" --size "${width}x$height" 2>/dev/null <<'END' |
start
where shareemail.closebtn
tap shareemail.closebtn
where saledialog.closebtn
tap saledialog.closebtn
where slot1btn
where exitbtn
tap exitbtn
where exitdialog.okaybtn
key back
tap slot1btn
wait 2
where embedSWF.spin_btn
END
    sed -n 's/.*"x":\([0-9]*\),"y":\([0-9]*\).*/\1 \2/p')
((${#places[@]} == 6)) || fail "the driver did not find the controls"
local_account=${places[0]} close_sale=${places[1]} first_machine=${places[2]}
exit_button=${places[3]} confirm_exit=${places[4]} spin=${places[5]}

click() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove $((x * width / 800)) $((y * height / 600)) click 1
}
stored() { grep -qE "$1" "$inventory" 2>/dev/null; }
click_until_stored() { stored "$2" || { click "$1" && false; }; }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$home/display" 2>/dev/null &
eventually test -s "$home/display"
export DISPLAY=:$(<"$home/display")
"$zingaroo" 2>"$home/log" &
game=$!

eventually click_until_stored "$local_account" '"gametype": 1'
# A second copy on the same data would overwrite what the first one saves.
if timeout 60 "$zingaroo" 2>"$home/second"; then
    fail "a second copy started"
fi
grep -q "another copy of the game is already running" "$home/second" || fail "the second copy gave no reason"
kill -0 "$game" 2>/dev/null || fail "the second copy ended the first"
click "$close_sale"
click "$first_machine"
eventually stored '"runonce1": 1'
# Only a settled spin earns experience.
eventually click_until_stored "$spin" '"xp": 0\.[0-9]*[1-9]'

xdotool key Escape
click "$exit_button"
click "$confirm_exit"
eventually has_ended
wait "$game" || fail "the game ended with code $?"
