#include "art/shell/screens.h"

namespace zingaroo::art {
namespace {

void drawMainScreen(const Studio& studio, Clip& clip) {
    // Having no name, this hall is never taken off: it shows between two machines.
    addHall(studio, clip, {});
    addLoginPanel(studio, clip);
    addLobby(studio, clip);
    addLeaderboard(studio, clip);
    addFirstRunDialogs(studio, clip);
    addMessageDialogs(studio, clip);
    addOverlays(studio, clip);
    clip.stop();
}

constexpr Family families[] = {
    {"appshell", drawMainScreen},
    {"retrydialog_mc", drawLoginRetryDialog},
    {"servicesheet", drawServiceSheet},
};

} // namespace

std::span<const Family> shellFamilies() {
    return families;
}

} // namespace zingaroo::art
