# Shared by the scripts that play the real program: sourced once $home, $inventory, $width and $height are set.

fail() {
    echo "FAILED: $*" >&2
    cat "$home"/log* "$inventory" >&2 || true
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

# Clicks at a place "X Y" in stage units, as the driver gives them.
click() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove $((x * width / 800)) $((y * height / 600)) click 1
}
