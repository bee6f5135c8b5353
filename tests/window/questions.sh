#!/usr/bin/env bash
# Starts the real program on a virtual X display and asks it to end while a machine is open, by real clicks and by the
# window's close as a window manager sends it. The question whether to exit must hold the machine beneath it: SPIN and
# LOBBY beside it do nothing. The window's close during a bonus must ask "Bonus Under Way": STAY plays on, LEAVE ends
# the program, which keeps the spin that started the bonus.
# usage: questions.sh ZINGAROO DRIVE CLOSE_WINDOW
set -euo pipefail
zingaroo=$1 drive=$2 close_window=$3
width=1200 height=900

# shellcheck source=fresh_home.sh
source "$(dirname "$0")/fresh_home.sh"

# shellcheck source=clicks.sh
source "$(dirname "$0")/clicks.sh"

# A Local player at level 3 who has seen the first machine's rules, one spin short of level 4: the report of any spin
# brings the level-up and its match game.
player='put gametype 1
put facebook "1"
put runonce1 1
put l 3
put xp 30'

mapfile -t places < <(rehearse <<END
$player
start
where saledialog.closebtn
tap saledialog.closebtn
where slot1btn
tap slot1btn
wait 2
where embedSWF.saledialog.closebtn
tap embedSWF.saledialog.closebtn
where embedSWF.spin_btn
where embedSWF.gohome
key menu
where options_mc.exitbtn
tap options_mc.exitbtn
where exitdialog.closebtn
tap exitdialog.closebtn
stops 1234 4561 1234 4561 1234
tap embedSWF.spin_btn
wait 5
where embedSWF.leveldialog.closebtn
tap embedSWF.leveldialog.closebtn
close
where embedSWF.leavedialog.closebtn
where embedSWF.leavedialog.okaybtn
END
)
((${#places[@]} == 10)) || fail "the driver did not find the controls"
close_sale=${places[0]} first_machine=${places[1]} close_machine_sale=${places[2]} spin=${places[3]} lobby=${places[4]}
options_exit=${places[5]} stay=${places[6]} close_level=${places[7]} stay_in_bonus=${places[8]} leave_bonus=${places[9]}

"$drive" --data "$data" >/dev/null 2>&1 <<<"$player"
stored '"xp":30[,}]' || fail "the player was not made"

start_display
"$zingaroo" 2>"$home/log" &
game=$!
close_game_window() { "$close_window" "$(xdotool search --pid "$game" --onlyvisible --name .)"; }

eventually logged "main_menu"
sleep 1
click "$close_sale"
sleep 0.5
click "$first_machine"
sleep 3
click "$close_machine_sale"
sleep 0.5

# Beside the question whether to exit, SPIN spins nothing and LOBBY leaves nothing: after Stay the machine is still
# there, and its SPIN spins.
xdotool key F10
sleep 0.5
click "$options_exit"
sleep 0.5
click "$spin"
sleep 0.5
click "$lobby"
sleep 4
stored '"credits":500[,}]' || fail "a spin started beneath the question whether to exit"
click "$stay"
sleep 0.5
eventually click_until_stored "$spin" '"l":4[,}]'

# The level-up's match game, and any bonus that the spin won, are under way: the window's close asks first.
sleep 4
click "$close_level"
sleep 1
close_game_window
sleep 2
has_ended && fail "the window's close ended a bonus unasked"
click "$stay_in_bonus"
sleep 1
close_game_window
sleep 2
has_ended && fail "the window's close ended a bonus unasked, a second time"
click "$leave_bonus"
eventually has_ended
wait "$game" || fail "the game ended with code $?"
stored '"l":4[,}]' || fail "the level-up was not kept"
true
