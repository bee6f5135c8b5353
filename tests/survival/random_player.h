#pragma once

#include "tests/survival/watched_game.h"

namespace zingaroo::survival {

/// Installs the game and does to it whatever a player, a device, the services and the network might, in any order.
/// Some players are new and some far advanced, some patient and some not. The seed decides everything.
class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, Tally& tally, Journal& journal);

    /// Throws if the game does, if the ledger disagrees with it, or if it cannot be brought back to a spin.
    void play(int inputs);

private:
    void makeInput();

    void playOn();
    void tapControl();
    void tapAnywhere();
    void holdFingerDown();
    void swipe();
    void pressKey();
    void type();
    void changeAccount();
    void wait();
    void setClock();
    void changeLifecycle();
    void restart();
    void paint();
    void scriptStops();
    void deliverReply();
    void changeNetwork();
    void raiseBillingEvent();
    void raiseAdvertisingEvent();
    void raiseSocialEvent();

    Point anyPoint();
    std::string anyProduct();

    Dice dice_;
    Tally& tally_;
    WatchedGame watched_;
    /// The share of the inputs that lead towards a spin. Without them, few runs would see the end of a bonus game.
    int purposePercent_;
};

} // namespace zingaroo::survival
