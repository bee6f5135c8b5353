#!/usr/bin/env bash
# Starts the real program on a virtual X display, clicks SPIN and ends the program one way while the reels turn: the
# spin must be settled as it was drawn, charged and counted, whichever way it ends. With "cloud" the player has a Cloud
# account on the stand-in that the game starts, which must have received the spin's report; with "revived" the same,
# but the stand-in was killed a while before the spin, so that only the end can start it again; with "idle" as "cloud",
# but the game has sent nothing for over two minutes before the spin, so that nothing of an earlier connection is
# left for the last report.
# usage: ways_out.sh ZINGAROO DRIVE CLOSE_WINDOW SIGTERM|SIGINT|SIGHUP|Interrupt|WindowClose|DisplayLoss|ExitGame
#        [cloud|revived|idle]
set -euo pipefail
zingaroo=$1 drive=$2 close_window=$3 way=$4 account=${5:-local}
width=1200 height=900

# shellcheck source=fresh_home.sh
source "$(dirname "$0")/fresh_home.sh"
database=$data/server/accounts.sqlite

# shellcheck source=clicks.sh
source "$(dirname "$0")/clicks.sh"

mapfile -t places < <(rehearse rehearse_leaving_a_bonus <<'END'
start
where fbdialog.closebtn
tap fbdialog.closebtn
where shareemail.okaybtn
tap shareemail.closebtn
key back
where saledialog.closebtn
tap saledialog.closebtn
where slot1btn
tap slot1btn
wait 2
where embedSWF.saledialog.closebtn
tap embedSWF.saledialog.closebtn
where embedSWF.selected_info_page_rules.slotinfo_play_btn
tap embedSWF.selected_info_page_rules.slotinfo_play_btn
where embedSWF.spin_btn
key menu
where options_mc.exitbtn
tap options_mc.exitbtn
where exitdialog.okaybtn
tap exitdialog.closebtn
END
)
((${#places[@]} == 10)) || fail "the driver did not find the controls"
decline_social=${places[0]} cloud_account=${places[1]} close_sale=${places[2]} first_machine=${places[3]}
close_machine_sale=${places[4]} play_now=${places[5]} spin=${places[6]} options_exit=${places[7]}
confirm_exit=${places[8]} leave_bonus=${places[9]}

query() { sqlite3 -readonly "$database" "$1" 2>/dev/null; }
click_until_declined() { stored '"facebook":"1"' || { click "$decline_social" && false; }; }

if [[ $account == local ]]; then
    # A Local player who has seen the first machine's rules, so that the first click on SPIN spins.
    "$drive" --data "$data" --size "${width}x$height" >/dev/null 2>&1 <<'END'
start
tap fbdialog.closebtn
tap shareemail.closebtn
key back
tap saledialog.closebtn
tap slot1btn
wait 2
tap embedSWF.saledialog.closebtn
tap embedSWF.selected_info_page_rules.slotinfo_play_btn
key back
END
    stored '"runonce1":1' || fail "the player was not made"
fi

start_display
# In a process group of its own, as a terminal starts it.
setsid "$zingaroo" 2>"$home/log" &
game=$!

if [[ $account == local ]]; then
    eventually logged "main_menu"
    sleep 1
    click "$close_sale"
    sleep 0.5
    click "$first_machine"
    sleep 3
else
    eventually click_until_declined
    click "$cloud_account"
    eventually logged "mobilelogin.php: okay"
    sleep 1
    click "$close_sale"
    click "$first_machine"
    eventually logged "slotinit.php: okay"
    sleep 1
    click "$close_machine_sale"
    click "$play_now"
    sleep 1
    credits=$(query "SELECT credits FROM accounts")
    stand_in=$(pgrep -P "$game" -x zingaroo-server) || fail "the stand-in is no child of the game"
    if [[ $account == revived ]]; then
        kill -KILL "$stand_in"
        eventually logged "the stand-in has ended, killed by SIGKILL"
        sleep 1
    fi
    # Qt drops a connection that has been idle for 120 s.
    if [[ $account == idle ]]; then sleep 130; fi
fi
click "$spin"
# A server that is slow to answer, held still until after the way out, shows whether the game waits for it.
if [[ $account == cloud || $account == idle ]]; then kill -STOP "$stand_in"; fi
sleep 0.6
case $way in
SIG*) kill -s "$way" "$game" ;;
# As a terminal's Ctrl-C does: to the whole group.
Interrupt) kill -s SIGINT -- "-$game" ;;
# As a window manager's close button does. The spin may have won free spins or a bonus, which the game asks before
# giving up.
WindowClose)
    "$close_window" "$(xdotool search --pid "$game" --onlyvisible --name .)"
    sleep 1
    has_ended || click "$leave_bonus"
    ;;
DisplayLoss) kill "$display_server" ;;
ExitGame)
    xdotool key Menu
    sleep 0.3
    click "$options_exit"
    sleep 0.3
    click "$confirm_exit"
    # The spin may have won free spins or a bonus, which the game asks before giving up.
    sleep 1
    has_ended || click "$leave_bonus"
    ;;
esac
if [[ $account == cloud || $account == idle ]]; then
    sleep 1
    kill -CONT "$stand_in"
fi
eventually has_ended
code=0
wait "$game" || code=$?
((code < 128)) || fail "the game was killed by signal $((code - 128))"
grep -q "ERROR: AddressSanitizer" "$home/log" && fail "the game crashed on its way out"

if [[ $account == local ]]; then
    stored '"xp":0\.[0-9]*[1-9]' || fail "the spin under way was not settled ($way)"
    stored '"credits":500[,}]' && fail "the bet of the spin under way was given back ($way)"
else
    [[ $(query "SELECT credits FROM accounts") != "$credits" ]] || fail "the server did not receive the spin ($way)"
fi
true
