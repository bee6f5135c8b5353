#pragma once

#include "engine/themes.h"
#include "shell/ads.h"

namespace zingaroo {

/// How many machines a player of this level has unlocked.
constexpr int convertLevel(int level) {
    return std::clamp(level / 3 + 1, 1, machineCount);
}

/// The machine chooser: two pages of eight tiles, the player's level and balance, the banner, and two offers.
class Lobby {
public:
    Lobby(const ShellContext& shell, Ads& ads, Purchases& purchases)
        : shell_(shell), ads_(ads), purchases_(purchases) {}

    /// Wires the controls, leaves everything hidden and asks for the banner. A tap on an unlocked tile calls
    /// `launchGame` with its number.
    void setUp(const std::function<void(int)>& launchGame);

    /// On the page last chosen, and brought up to date from the state bag.
    void showLobby();
    /// Leaves the upgrade and sale dialogs as they are.
    void hideLobby();
    /// Brings the level, the unlocked tiles and the balance up to date from the state bag.
    void showAccount();

    /// The sale is offered once a run, at the first showing of the lobby after a login, but never beside the notice
    /// that the password will be forgotten, which comes first. While it is held the sale does not show, and one that
    /// shows already waits again; let go, it shows if it is still owed and the lobby is in front.
    void holdSale(bool held);

    /// Turns the page, also behind a dialog of the lobby, but not beneath the leaderboards, which cover the tiles as
    /// the login panel does.
    void onSwipe(Swipe swipe);

private:
    void setUpOffers();
    void offerSale();
    void requestBanner();
    void showBanner(std::shared_ptr<const Drawing> picture);

    void setShown(bool show);
    void showTiles(bool show);
    void turnTo(int page);
    void unlockLevels(int count);

    const ShellContext& shell_;
    Ads& ads_;
    Purchases& purchases_;
    int lobbypage = 1;
    bool saleOnce = false;
    bool saleHeld_ = false;
};

} // namespace zingaroo
