# Shared by ./play and ./check: installs what is missing and builds. Sourced from the repository's root.

play_packages=(
    # The tools.
    g++ cmake ninja-build pkgconf
    # The window, the network and the sound, with Qt's plugins and what they load, and the X server's shared memory.
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins qt6-wayland libgl-dev ca-certificates xdg-utils
    libxcb1-dev libxcb-shm0-dev
    # The keyring, the data formats and the stand-in server.
    qtkeychain-qt6-dev libsecret-1-0 nlohmann-json3-dev libpugixml-dev libcpp-httplib-dev libssl-dev libsqlite3-dev
    # What renders the scores.
    libfluidsynth-dev musescore-general-soundfont-small
    # The type.
    fonts-lato fonts-leckerli-one fonts-lobster fonts-bebas-neue fonts-blankenburg fonts-kaushanscript
    fonts-roboto-slab
    # The tests and the benchmark are part of the one build tree.
    libgtest-dev libgmock-dev libbenchmark-dev
)

check_packages=(
    clang-format
    # A real display, session bus and keyring.
    xvfb xdotool dbus-daemon dbus-bin gnome-keyring desktop-file-utils
    # A sound server whose output is recorded.
    pulseaudio pulseaudio-utils
    # Another window to leave the game for, and pictures of the screen.
    x11-utils imagemagick
    # A window manager, which decides as a desktop does whether a window that asks for the focus gets it.
    openbox
    # What reads the stand-in's accounts.
    sqlite3
)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID == 0)); then
        echo "Installing: ${missing[*]}" >&2
    else
        echo "Installing through sudo, which may ask for your password: ${missing[*]}" >&2
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" --target "${@:-all}" >&2
}
