#!/usr/bin/env bash
# Plays two spins in the real program on a virtual X display, with its sound going to a sink of its own that is
# recorded: the first spin must be heard, without clipping, and the second, after a tap on mute, not at all. Then the
# display goes away while the sound still plays, which must end the game without a crash.
# usage: heard_spin.sh ZINGAROO DRIVE
set -euo pipefail
zingaroo=$1 drive=$2
width=1200 height=900

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT
export HOME=$home XDG_RUNTIME_DIR=$home DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-bus
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR PULSE_SERVER \
    PULSE_SINK
inventory=$home/.local/share/zingaroo/inventory.json
recording=$home/recording.raw

# shellcheck source=../window/clicks.sh
source "$(dirname "$0")/../window/clicks.sh"
shown+=("$home/sound-server.log")

mapfile -t places < <(rehearse <<'END'
start
where shareemail.closebtn
tap shareemail.closebtn
where saledialog.closebtn
tap saledialog.closebtn
where slot1btn
tap slot1btn
wait 2
where embedSWF.spin_btn
where embedSWF.muteMc
where embedSWF.saledialog.closebtn
tap embedSWF.saledialog.closebtn
tap embedSWF.slotinfo_play_btn
tap embedSWF.selectableHudOptions.boosts_btn
tap embedSWF.boostHud.boosts_btn
where embedSWF.boostdialog.closebtn
tap embedSWF.boostdialog.closebtn
tap embedSWF.boostHud.closebtn
stops 9123 9123 9123 9123 9123
tap embedSWF.spin_btn
wait 15
where embedSWF.bonus_game_pick_item.item1
tap embedSWF.bonus_game_pick_item.item1
wait 3
where embedSWF.bonus_game_pick_item.item2
tap embedSWF.bonus_game_pick_item.item2
wait 3
where embedSWF.bonus_game_pick_item.item3
tap embedSWF.bonus_game_pick_item.item3
wait 3
where embedSWF.bonus_game_pick_item.item4
tap embedSWF.bonus_game_pick_item.item4
wait 3
where embedSWF.bonus_game_pick_item.item5
tap embedSWF.bonus_game_pick_item.item5
wait 3
where embedSWF.bonus_game_pick_item.item6
tap embedSWF.bonus_game_pick_item.item6
wait 10
where embedSWF.bonus_game_pick_item.btn_backtoreels
END
)
((${#places[@]} == 14)) || fail "the driver did not find the controls"
local_account=${places[0]} close_sale=${places[1]} first_machine=${places[2]} spin=${places[3]} mute=${places[4]}
close_machine_sale=${places[5]} close_boost_store=${places[6]} picks=("${places[@]:7:6}") back_to_reels=${places[13]}

# A spin may end in an offer of boosts or a sale, or in a pick game that holds the machine until it has been played,
# all over the controls: this deals with each, and does nothing where there is none.
clear_the_machine() {
    for place in "$close_boost_store" "$close_machine_sale" "${picks[@]}" "$back_to_reels"; do
        click "$place"
        sleep 0.3
    done
}

experience() { grep -oE '"xp":[^,}]*' "$inventory"; }
spin_until_experience_is_not() {
    [[ $(experience) != "$1" ]] && return
    click "$spin"
    for _ in {1..16}; do
        [[ $(experience) != "$1" ]] && return
        sleep 0.5
    done
    clear_the_machine
    false
}
# Where the recording has got to, in bytes, at a whole frame.
recorded() { echo $(($(stat -c %s "$recording") / 4 * 4)); }

# level FROM TO: the RMS level in dBFS of the recording between two byte offsets, and its largest sample.
level() {
    od -An -v -td2 -w2 -j "$1" -N $(($2 - $1)) "$recording" | awk '
        { sum += $1 * $1; count++; size = $1 < 0 ? -$1 : $1; if (size > peak) peak = size }
        END { rms = -999; if (sum > 0) rms = 10 * log(sum / count / 1073741824) / log(10); printf "%.0f %d\n", rms, peak }'
}

# A sound server with one sink that goes nowhere, and nothing else: no device of this machine is played.
pulseaudio --daemonize=no --disallow-exit --exit-idle-time=-1 -n --log-target=stderr \
    --load=module-native-protocol-unix --load="module-null-sink sink_name=recorder" 2>"$home/sound-server.log" &
eventually pactl list short sinks >/dev/null 2>&1
pactl set-default-sink recorder
parec --device=recorder.monitor --format=s16le --rate=44100 --channels=2 --latency-msec=20 --raw >"$recording" 2>/dev/null &

start_display
"$zingaroo" 2>"$home/log" &
game=$!

eventually click_until_stored "$local_account" '"gametype":1'
click "$close_sale"
click "$first_machine"
eventually stored '"runonce1":1'
# The machine announces the new player's first sale, and spins only once that is closed.
click "$close_machine_sale"

# Only a settled spin earns experience. The reels, the music under them and the stops all sound before that.
before=$(recorded)
eventually click_until_stored "$spin" '"xp":0\.[0-9]*[1-9]'
sleep 1
read -r heard heard_peak < <(level "$before" "$(recorded)")
echo "The spin: ${heard} dBFS RMS, the largest sample $heard_peak" >&2
((heard > -40)) || fail "the spin was not heard"
((heard_peak < 32767)) || fail "the spin clipped"

for _ in {1..4}; do
    clear_the_machine
done
click "$mute"
sleep 1
before=$(recorded)
settled=$(experience)
eventually spin_until_experience_is_not "$settled"
sleep 1
read -r muted muted_peak < <(level "$before" "$(recorded)")
echo "The spin while muted: ${muted} dBFS RMS, the largest sample $muted_peak" >&2
((muted < -80)) || fail "the spin was heard while muted"

# The window system ends the program when its display goes away; the sound, still playing, must not crash it on the
# way out. What that ending leaves unfreed is no fault of the game's.
kill "$display_server"
eventually has_ended
code=0
wait "$game" || code=$?
((code < 128)) || fail "the game was killed by signal $((code - 128)) when its display went away"
if grep -q "ERROR: AddressSanitizer" "$home/log"; then
    fail "the game crashed when its display went away"
fi
