#!/usr/bin/env bash
# Starts the real program on a virtual X display and plays a new player's first spin with the mouse.
# usage: first_spin.sh ZINGAROO DRIVE [WIDTHxHEIGHT]
# The size of the screen decides between the large HUD and the small one.
set -euo pipefail
zingaroo=$1 drive=$2 size=${3:-1200x900}
width=${size%x*} height=${size#*x}

# shellcheck source=fresh_home.sh
source "$(dirname "$0")/fresh_home.sh"

# shellcheck source=clicks.sh
source "$(dirname "$0")/clicks.sh"

mapfile -t places < <(rehearse rehearse_leaving_a_bonus <<'END'
start
where shareemail.closebtn
tap shareemail.closebtn
where saledialog.closebtn
tap saledialog.closebtn
where slot1btn
key menu
where options_mc.exitbtn
tap options_mc.exitbtn
where exitdialog.okaybtn
key back
tap slot1btn
wait 2
where embedSWF.spin_btn
tap embedSWF.saledialog.closebtn
tap embedSWF.selected_info_page_rules.slotinfo_play_btn
END
)
((${#places[@]} == 7)) || fail "the driver did not find the controls"
local_account=${places[0]} close_sale=${places[1]} first_machine=${places[2]}
options_exit=${places[3]} confirm_exit=${places[4]} spin=${places[5]} leave_bonus=${places[6]}

start_display
"$zingaroo" 2>"$home/log" &
game=$!

eventually click_until_stored "$local_account" '"gametype":1'
# A second copy on the same data would overwrite what the first one saves: a second start brings the first one's
# window to the front instead, and ends.
timeout 60 "$zingaroo" 2>"$home/second" || fail "the second start ended with code $?"
grep -q "another copy of the game is already running .*: its window is in front now" "$home/second" ||
    fail "the second start did not say that it found the first"
kill -0 "$game" 2>/dev/null || fail "the second start ended the first"
click "$close_sale"
click "$first_machine"
eventually stored '"runonce1":1'
# The machine announces the new player's first sale over its rules, and SPIN beside it spins as without it. Only a
# settled spin earns experience.
eventually click_until_stored "$spin" '"xp":0\.[0-9]*[1-9]'

xdotool key Escape
# The last click may have started a spin that wins a bonus, which holds the player in the machine; the options menu
# leads out from every screen, and asks first whether to give up such a bonus.
xdotool key Menu
leave_game "$options_exit" "$confirm_exit" "$leave_bonus"
