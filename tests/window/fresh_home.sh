# shellcheck shell=bash
# A home of the test's own, which the game takes for the user's: no settings, no desktop and no session bus of the
# user's reach it. It goes at the end with all that the test started. Sets home, data and inventory.
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT
export HOME=$home XDG_RUNTIME_DIR=$home DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-bus
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
data=$home/.local/share/zingaroo
inventory=$data/inventory.json
