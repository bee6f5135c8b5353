# shellcheck shell=bash
# What the window tests share. Set home, inventory, width, height and drive before sourcing it; the files in `shown`
# are printed when a test fails, after every log of the game.
shown=("$inventory")

fail() {
    echo "FAILED: $*" >&2
    cat "$home"/log* "${shown[@]}" >&2 || true
    exit 1
}

# Runs a command twice a second until it succeeds: how long the program takes is no concern of these tests.
eventually() {
    for _ in {1..240}; do
        "$@" && return
        sleep 0.5
    done
    fail "$*"
}

# The driver walks the way of its script on standard input first, to learn where the controls are: it prints the
# middle of each one that the script asks "where" of, in stage units. A command given runs after the script, and what
# it prints goes on with it.
rehearse() {
    { cat; "$@"; } | "$drive" --data "$home/rehearsal" --size "${width}x$height" 2>/dev/null |
        sed -n 's/.*"x":\([0-9]*\),"y":\([0-9]*\).*/\1 \2/p'
}
# How a rehearsal ends on the machine's reels: a spin that wins free spins, then the options menu's exit, which asks
# whether to give the bonus up. The last place is that question's LEAVE.
rehearse_leaving_a_bonus() {
    cat <<'END'
stops 8123 8123 8123 1234 1234
tap embedSWF.spin_btn
wait 8
key menu
tap options_mc.exitbtn
tap exitdialog.okaybtn
where embedSWF.leavedialog.okaybtn
END
}

# Clicks at a place in stage units, "X Y".
click() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove $((x * width / 800)) $((y * height / 600)) click 1
}
# A click that comes before its control is ready falls on nothing: these click again until the store or the log shows
# that one took.
stored() { grep -qE "$1" "$inventory" 2>/dev/null; }
click_until_stored() { stored "$2" || { click "$1" && false; }; }
# The game's log: "$home/log", unless the test starts the game more than once and sets it for each.
log=$home/log
logged() { grep -qE "$1" "$log" 2>/dev/null; }
click_until_logged() { logged "$2" || { click "$1" && false; }; }

# Whether the game that the test started, "$game", has ended.
has_ended() { ! kill -0 "$game" 2>/dev/null; }

start_display() {
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$home/display" 2>/dev/null &
    display_server=$!
    eventually test -s "$home/display"
    DISPLAY=:$(<"$home/display")
    export DISPLAY
}

# leave_game EXIT CONFIRM LEAVE: leaves by that exit button and confirms, and if a bonus under way makes the game ask,
# gives it up; then the game must end well.
leave_game() {
    click "$1"
    click "$2"
    sleep 1
    has_ended || click "$3"
    eventually has_ended
    wait "$game" || fail "the game ended with code $?"
}
