#pragma once

#include "art/kit/kit.h"

// The pieces of the main screen. The game takes its named children off and puts them back one by one, so each is
// a direct child, and none but the backdrop has art outside it.

namespace zingaroo::art {

inline constexpr Rect logoPlace{246, 3, 308, 109};

/// The casino hall, in a clip of that name.
void addHall(const Studio& studio, Container& screen, std::string name);

/// Everything that is shown and hidden with the lobby.
void addLobby(const Studio& studio, Container& screen);
/// `slot1btn` to `slot16btn`, in two pages that share eight places: locked on frame 1, unlocked on frame 2.
void addMachineTiles(const Studio& studio, Container& screen);
void addLoginPanel(const Studio& studio, Container& screen);
/// The account chooser and the social-login prompt, which leave each other's buttons free.
void addFirstRunDialogs(const Studio& studio, Container& screen);
/// `trndialog`.
void addLeaderboard(const Studio& studio, Container& screen);
/// The offers, the news, the notice and the exit dialog.
void addMessageDialogs(const Studio& studio, Container& screen);
/// The loading dialog, the pause dialog, the options menu and `savenotice`, which takes no touches and has a place
/// over the lobby and one over a machine, on frames of those labels.
void addOverlays(const Studio& studio, Container& screen);

/// The dialog of a login that did not reach the server, with `retrybtn`. It hides the loading dialog.
void drawLoginRetryDialog(const Studio& studio, Clip& clip);
/// What stands in for an outside service's own screen: two buttons on frame 1, three on frame 2.
void drawServiceSheet(const Studio& studio, Clip& clip);

/// A ring of lights that turns while it is shown.
Animation& addSpinner(const Studio& studio, Container& parent, Point centre);

} // namespace zingaroo::art
