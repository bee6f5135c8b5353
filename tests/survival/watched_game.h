#pragma once

#include "tests/harness/temporary_folder.h"
#include "tests/survival/controls.h"
#include "tests/survival/faulty_server.h"
#include "tests/survival/ledger.h"

namespace zingaroo::survival {

/// The last inputs, in words.
using Journal = std::deque<std::string>;

/// One installation of the game with its server, over any number of restarts. Each input is written in the journal
/// before it is made, and the ledger looks at what it did.
class WatchedGame {
public:
    /// `inventory` is what is stored at the first start; it names the credits.
    WatchedGame(const Values& inventory, Dice& dice, Tally& tally, Journal& journal);

    /// Ends the program wherever it is, and starts it on another screen.
    void restart();

    void input(std::string description, const std::function<void()>& action);
    void tap(const Control& control);
    void key(int code);
    void runFrames(int count);
    /// Delivers one of the replies that are outstanding, counted from the oldest.
    void deliverReply(std::size_t index);
    void deliverReplies();
    /// Of a product that the ledger knows the worth of.
    void billingEvent(BillingEvent::Kind kind, const std::string& product);
    void reward(const std::string& product);

    void audit() { ledger_.audit(*game_); }

    harness::Game& game() { return *game_; }
    FaultyServer& server() { return server_; }
    /// What the game last asked the billing service for.
    std::string wantedProduct = "com.zingaroo.100";

private:
    Dice& dice_;
    Tally& tally_;
    Journal& journal_;
    Ledger ledger_;
    harness::TemporaryFolder folder_;
    FaultyServer server_;
    std::unique_ptr<harness::Game> game_;
};

} // namespace zingaroo::survival
