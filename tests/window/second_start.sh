#!/usr/bin/env bash
# Starts the real program on a virtual X display with a window manager, and then again on the same data, as a player
# who clicks the shortcut once more: the running game's window comes to the front, or the second start says why not in
# a window of its own. The game waits in its exit dialog meanwhile.
# usage: second_start.sh ZINGAROO
set -euo pipefail
zingaroo=$1 width=1280 height=800

# shellcheck source=fresh_home.sh
source "$(dirname "$0")/fresh_home.sh"
# A game that the test stopped is woken, or it would not end.
trap 'kill -CONT $(jobs -p) 2>/dev/null; kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT
second=$home/second

# shellcheck source=clicks.sh
source "$(dirname "$0")/clicks.sh"
shown+=("$second")

start_display
openbox --config-file /dev/null >"$home/log-wm" 2>&1 &
# The window manager says that it is there by a property of the root window.
eventually eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window'

active() { xdotool getactivewindow 2>/dev/null; }
is_active() { [[ $(active) == "$1" ]]; }
window_of() { xdotool search --all --onlyvisible --pid "$1" 2>/dev/null | head -1; }
has_window() { [[ -n $(window_of "$1") ]]; }
socket_made() { compgen -G "$home/zingaroo/game-*" >/dev/null; }

# start_game: the game, "$game", with its window "$game_window", listening for later starts.
start_game() {
    "$zingaroo" --windowed 2>>"$home/log" &
    game=$!
    eventually has_window "$game"
    game_window=$(window_of "$game")
    eventually socket_made
}

# Another program's window over the game's, with the focus.
cover_game() {
    xdotool windowactivate --sync "$other_window" 2>/dev/null || true
    eventually is_active "$other_window"
}

# start_again CODE WORDS: a second start on the same data ends with that code and says those words on standard error.
start_again() {
    : >"$second"
    local code=0
    timeout 60 "$zingaroo" --windowed 2>"$second" || code=$?
    ((code == $1)) || fail "the second start ended with code $code"
    grep -q "$2" "$second" || fail "the second start did not say '$2'"
}

# start_again_into_message WORDS: the second start shows a message, which the player closes with OK.
start_again_into_message() {
    : >"$second"
    "$zingaroo" --windowed 2>"$second" &
    local later=$! code=0
    eventually has_window "$later"
    grep -q "$1" "$second" || fail "the second start did not say '$1'"
    local message
    message=$(window_of "$later")
    eventually is_active "$message"
    # The OK button, in stage units of the message's own window, which is as large as the stage.
    xdotool mousemove --window "$message" 560 412 click 1
    wait "$later" || code=$?
    ((code == 1)) || fail "the second start ended with code $code after its message"
}

start_game
# The back key on the chooser logs in a Local player and asks whether to leave: the game waits in that dialog.
eventually is_active "$game_window"
key_until_stored() { stored "$2" || { xdotool key "$1" && false; }; }
eventually key_until_stored Escape '"gametype":1'
xmessage -geometry "${width}x$height+0+0" "another program" &
eventually eval 'xdotool search --onlyvisible --name "^xmessage$" >/dev/null'
other_window=$(xdotool search --onlyvisible --name '^xmessage$' | head -1)
cover_game

start_again 0 "already running .*: its window is in front now"
eventually is_active "$game_window"

cover_game
xdotool windowminimize --sync "$game_window"
start_again 0 "in front now"
eventually is_active "$game_window"
xprop -id "$game_window" WM_STATE | grep -q "Normal" || fail "the game's window is still minimised"

# A game that hangs takes no call; the second start says so, and nothing comes to the front when the game goes on.
cover_game
kill -STOP "$game"
start_again_into_message "it does not answer"
cover_game
kill -CONT "$game"
sleep 1
is_active "$other_window" || fail "the game came to the front for a start that had given up"

# A killed game leaves its socket behind, which the next one takes over.
kill -9 "$game"
wait "$game" || true
socket_made || fail "the killed game took its socket away"
start_game
cover_game
start_again 0 "in front now"
eventually is_active "$game_window"

# Where somebody else has made the game's folder in the runtime folder, the game plays but hears no later start, and a
# later start says why.
if ((EUID == 0)); then
    kill "$game"
    wait "$game" || fail "the game ended with code $?"
    rm -rf "$home/zingaroo"
    mkdir -m 700 "$home/zingaroo"
    chown 65534:65534 "$home/zingaroo"
    start_game_without_socket() {
        "$zingaroo" --windowed 2>>"$home/log" &
        game=$!
        eventually has_window "$game"
    }
    start_game_without_socket
    eventually logged "cannot call the window to the front: .*zingaroo belongs to another user"
    start_again_into_message "belongs to another user"
    kill -0 "$game" || fail "the second start ended the game"
fi

kill "$game"
wait "$game" || fail "the game ended with code $?"
