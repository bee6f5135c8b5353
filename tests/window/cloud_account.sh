#!/usr/bin/env bash
# Starts the real program on a virtual X display with a real keyring and no server address, creates a Cloud account on
# the stand-in that the game starts by itself, plays it with the mouse, and starts the game again, which must log in
# to the same account and show its winnings on the leaderboards.
# usage: cloud_account.sh ZINGAROO DRIVE [PICTURE]
set -euo pipefail
zingaroo=$1 drive=$2 picture=${3:-}
width=1200 height=900

# The keyring lives on a session bus of its own.
if [[ -z ${CLOUD_ACCOUNT_BUS:-} ]]; then
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    export HOME=$home XDG_RUNTIME_DIR=$home CLOUD_ACCOUNT_BUS=1
    unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
    dbus-run-session -- "$0" "$@"
    exit
fi
home=$HOME
trap 'kill $(jobs -p) 2>/dev/null || true; wait' EXIT
data=$home/.local/share/zingaroo
inventory=$data/inventory.json
database=$data/server/accounts.sqlite

source "$(dirname "$0")/clicks.sh"

gnome-keyring-daemon --foreground --unlock --components=secrets <<<"the keyring's own password" >/dev/null 2>&1 &
has_keyring() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
eventually has_keyring

# The driver walks the same screens first, as a Local player, to learn where the controls are.
mapfile -t places < <(rehearse rehearse_leaving_a_bonus <<'END'
start
where fbdialog.closebtn
tap fbdialog.closebtn
where shareemail.okaybtn
tap shareemail.closebtn
where saledialog.closebtn
tap saledialog.closebtn
where slot1btn
where gotourney
tap gotourney
where trndialog.lclosebtn
tap trndialog.lclosebtn
where exitbtn
tap exitbtn
where exitdialog.okaybtn
key back
tap slot1btn
wait 2
where embedSWF.saledialog.closebtn
tap embedSWF.saledialog.closebtn
where embedSWF.selected_info_page_rules.slotinfo_play_btn
tap embedSWF.selected_info_page_rules.slotinfo_play_btn
where embedSWF.spin_btn
where embedSWF.paylineup_btn
stops 9123 9123 9123 1234 1234
tap embedSWF.spin_btn
wait 15
where embedSWF.bonus_game_pick_item.item1
tap embedSWF.bonus_game_pick_item.item1
wait 3
where embedSWF.bonus_game_pick_item.item2
tap embedSWF.bonus_game_pick_item.item2
wait 3
where embedSWF.bonus_game_pick_item.item6
tap embedSWF.bonus_game_pick_item.item6
wait 10
where embedSWF.bonus_game_pick_item.item3
where embedSWF.bonus_game_pick_item.item4
where embedSWF.bonus_game_pick_item.item5
where embedSWF.bonus_game_pick_item.btn_backtoreels
tap embedSWF.bonus_game_pick_item.btn_backtoreels
wait 3
tap embedSWF.selectableHudOptions.boosts_btn
tap embedSWF.boostHud.boosts_btn
where embedSWF.boostdialog.closebtn
tap embedSWF.boostdialog.closebtn
tap embedSWF.boostHud.closebtn
key menu
where options_mc.exitbtn
key menu
END
)
((${#places[@]} == 22)) || fail "the driver did not find the controls"
decline_social=${places[0]} cloud_account=${places[1]} close_sale=${places[2]} first_machine=${places[3]}
leaderboards=${places[4]} close_leaderboards=${places[5]} exit_button=${places[6]} confirm_exit=${places[7]}
close_machine_sale=${places[8]} play_now=${places[9]} spin=${places[10]} more_lines=${places[11]}
# The server draws the stops, and a pick game may have up to six picks.
picks=("${places[@]:12:6}") back_to_reels=${places[18]} close_boost_store=${places[19]} options_exit=${places[20]}
leave_bonus=${places[21]}

click_until_declined() { grep -q '"facebook":"1"' "$inventory" 2>/dev/null || { click "$decline_social" && false; }; }
query() { sqlite3 -readonly "$database" "$1" 2>/dev/null; }
won() { [[ $(query "SELECT count(*) FROM winnings") -gt 0 ]]; }
reports() { grep -c "spin.php: sent" "$log" || true; }
# After a losing spin the machine may offer boosts, and a pick game may come before the first win and hold the machine
# until it has been played: each is dealt with once the spin has been reported.
play_until_won() {
    won && return
    local before
    before=$(reports)
    click "$spin"
    for _ in {1..30}; do
        (($(reports) > before)) && break
        sleep 0.5
    done
    sleep 0.5
    for place in "$close_boost_store" "${picks[@]}" "$back_to_reels"; do
        click "$place"
        sleep 0.3
    done
    false
}

start_display

start_game() {
    log=$home/log$1
    "$zingaroo" 2>"$log" &
    game=$!
    eventually logged "server: the stand-in listens at https://127.0.0.1:"
}

# The first run: a new Cloud account, which plays until it has won.
start_game 1
eventually click_until_declined
click "$cloud_account"
eventually logged "mobilelogin.php: okay"
eventually grep -q '"gametype":2' "$inventory"
user=$(sed -n 's/.*"user":"\([^"]*\)".*/\1/p' "$inventory")
[[ -n $user ]] || fail "no user name was stored"
test -s "$data/server/certificate.pem" || fail "the stand-in keeps no certificate in the data folder"
sleep 1
click "$close_sale"
click "$first_machine"
eventually logged "slotinit.php: okay"
sleep 1
click "$close_machine_sale"
click "$play_now"
# Every line that a new player may play, so that a win comes within a few spins.
for _ in {1..4}; do
    click "$more_lines"
    sleep 0.3
done
eventually play_until_won
eventually logged "spin.php: okay"
sleep 3
click "$close_boost_store"
# The win may come with free spins or a bonus, which hold the player in the machine; the options menu leads out of any
# screen.
xdotool key Menu
sleep 1
leave_game "$options_exit" "$confirm_exit" "$leave_bonus"
credits=$(query "SELECT credits FROM accounts")
won=$(query "SELECT won FROM winnings WHERE board = 0")

# The second run finds the account again, with its password from the keyring.
start_game 2
eventually logged "mobilelogin.php: okay"
[[ $(query "SELECT count(*) FROM accounts") == 1 ]] || fail "a second account was created"
[[ $(query "SELECT name FROM accounts") == "$user" ]] || fail "the account is not the stored one"
! grep -q "keyring\|protected storage" "$home"/log* || fail "the keyring failed"
sleep 1
click "$close_sale"
click "$leaderboards"
eventually logged "tourney.php: okay"
sleep 1
[[ -z $picture ]] || import -window root "$picture"
click "$close_leaderboards"
leave_game "$exit_button" "$confirm_exit" "$leave_bonus"

# The stand-in is a program of its own, which ends with the game even when the game is killed.
start_game 3
eventually logged "mobilelogin.php: okay"
stand_in=$(pgrep -P "$game" -x zingaroo-server) || fail "the stand-in is no child of the game"
kill -KILL "$game"
wait "$game" || true
stand_in_ended() { ! kill -0 "$stand_in" 2>/dev/null; }
eventually stand_in_ended
echo "account $user: $credits credits, $won won this hour"
