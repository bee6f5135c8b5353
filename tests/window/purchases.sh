#!/usr/bin/env bash
# Buys a pack with the mouse from each of the game's five offers, in the real program on a virtual X display: the
# lobby's sale, the machine's sale, the coin store, the boost store and the out-of-credits page. On the way it checks
# the shortcut and the preferences file that the first start makes, and that the bonus notification reaches the
# session bus. Run it on a bus of its own, under dbus-run-session.
# usage: purchases.sh ZINGAROO DRIVE NOTIFICATION_LISTENER [PICTURES]
# PICTURES is a folder that keeps a picture of each purchase's sheet.
set -euo pipefail
zingaroo=$1 drive=$2 listener=$3
width=1200 height=900

home=$(mktemp -d)
pictures=${4:-$home/pictures}
mkdir -p "$pictures"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT
[[ ${DBUS_SESSION_BUS_ADDRESS:-} ]] || { echo "FAILED: no session bus" >&2; exit 1; }
export HOME=$home XDG_RUNTIME_DIR=$home
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DOCUMENTS_DIR WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
chmod 700 "$home"
inventory=$home/.local/share/zingaroo/inventory.json

# shellcheck source=clicks.sh
source "$(dirname "$0")/clicks.sh"
shown+=("$home/notifications")

mapfile -t places < <(rehearse <<'END'
start
where shareemail.closebtn
tap shareemail.closebtn
where saledialog.okaybtn
where saledialog.closebtn
tap saledialog.okaybtn
where slot1btn
tap slot1btn
wait 2
where embedSWF.saledialog.okaybtn
tap embedSWF.saledialog.okaybtn
where embedSWF.slotinfo_play_btn
tap embedSWF.slotinfo_play_btn
where embedSWF.buycoins.buybtn
tap embedSWF.buycoins.buybtn
where embedSWF.buydialog.buy1
where embedSWF.buydialog.buy2
tap embedSWF.buydialog.buy1
where embedSWF.boosts_btn
tap embedSWF.boosts_btn
where embedSWF.boostHud.boosts_btn
tap embedSWF.boostHud.boosts_btn
where embedSWF.boostdialog.boost2x50
where embedSWF.spin_btn
END
)
((${#places[@]} == 13)) || fail "the driver did not find the controls"
local_account=${places[0]} lobby_sale=${places[1]} close_lobby_sale=${places[2]} first_machine=${places[3]}
machine_sale=${places[4]} close_rules=${places[5]} coin_store=${places[6]} first_pack=${places[7]}
second_pack=${places[8]} boosts=${places[9]} boost_store=${places[10]} boost_pack=${places[11]} spin=${places[12]}
# Where the billing stand-in's sheet has its buttons, whatever it sells.
buy_button="561 412" cancel_button="400 412"

# Clicks and gives the game a moment to answer.
press() {
    click "$1"
    sleep 0.5
}
credits() { sed -n 's/.*"credits":\(-\?[0-9]*\).*/\1/p' "$inventory"; }
credits_grew_by() {
    local grown=$(($(credits) - before)) amount
    for amount in "$@"; do
        ((grown == amount)) && return
    done
    false
}

# Opens an offer with the clicks before "--" until the product is asked for, pictures the sheet and buys. Then the
# command after "--" must succeed.
buy() {
    local picture=$1 product=$2 offer=()
    shift 2
    while [[ $1 != -- ]]; do
        offer+=("$1")
        shift
    done
    shift
    before=$(credits)
    for place in "${offer[@]:0:${#offer[@]}-1}"; do
        press "$place"
    done
    eventually click_until_logged "${offer[-1]}" "Buying '$product'"
    sleep 1
    import -window root "$pictures/$picture.png"
    eventually click_until_logged "$buy_button" "Purchased '$product'"
    "$@" || fail "$picture: $*"
}

start_game() {
    "$zingaroo" 2>"$home/log" &
    game=$!
}

stop_game() {
    kill "$game"
    wait "$game" || fail "the game ended with code $?"
}

"$listener" >"$home/notifications" &
eventually grep -qs ready "$home/notifications"
start_display

# A new player's first run.
start_game
eventually click_until_stored "$local_account" '"gametype":1'
shortcut=$home/.local/share/applications/zingaroo-shortcut.desktop
eventually test -f "$shortcut"
desktop-file-validate "$shortcut" || fail "the shortcut is not a valid desktop entry"
printf '<?xml version="1.0" encoding="utf-8"?>\n<preferences>\n  <data version="1"/>\n  <installedShortcuts/>\n</preferences>' \
    >"$home/fresh.xml"
cmp "$home/fresh.xml" "$home/Documents/quillory/quillorySharedShortcuts.xml" || fail "the preferences file differs"

buy lobby-sale com.zingaroo.250 "$lobby_sale" -- credits_grew_by 10000
press "$first_machine"
eventually stored '"runonce1":1'
buy machine-sale 'com\.zingaroo\.1[2-5]0' "$machine_sale" -- credits_grew_by 7500 3000 4500 5500
press "$close_rules"

# A purchase called off at the sheet changes nothing.
before=$(credits)
press "$coin_store"
eventually click_until_logged "$second_pack" "Buying 'com.zingaroo.200'"
eventually click_until_logged "$cancel_button" "The player cancelled 'com.zingaroo.200'"
credits_grew_by 0 || fail "a cancelled purchase changed the balance"

buy coin-store com.zingaroo.100 "$coin_store" "$first_pack" -- credits_grew_by 1500
buy boost-store com.zingaroo.boost2 "$boosts" "$boost_store" "$boost_pack" -- stored '"b2x":53,'
stop_game

# The next run, without a credit left.
sed -i 's/\("credits":\)[-0-9]*/\10/' "$inventory"
start_game
eventually grep -q "sm.php: okay" "$home/log"
press "$close_lobby_sale"
press "$first_machine"
buy out-of-credits com.zingaroo.200 "$spin" -- credits_grew_by 6000

# Another window takes the focus, which sends the game to the background with its hourly bonus waiting.
xmessage -geometry 100x40+0+0 elsewhere 2>/dev/null &
eventually xdotool search --name "^xmessage$" >/dev/null
xdotool windowfocus --sync "$(xdotool search --name '^xmessage$' | head -1)"
eventually grep -qE '^[0-9]+\|Zingaroo\|.*(bonus credits|Jackpot)' "$home/notifications"
stop_game
