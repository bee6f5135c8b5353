#pragma once

#include "engine/rules/countdown.h"
#include "engine/rules/levels.h"
#include "engine/rules/tables.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zingaroo {

class slotmachine;

enum class AccountType { Local = 1, Cloud = 2 };

/// The state bag: what the main screen and the open machine share for the length of a run. It is never saved, and
/// nobody is told when it changes. A value is absent until it is first written.
struct GlobalVarContainer {
    struct Vars {
        /// The one machine, from its creation a second before its set-up until it is freed.
        std::shared_ptr<slotmachine> embedSWF;

        // Who is playing.
        std::optional<AccountType> gametype;
        std::optional<std::string> theuser; ///< Of the last Cloud login, even if a Local one has followed.
        std::optional<std::string> thepw;   ///< Never logged, and never saved from here.
        std::optional<std::string> fb_me;   ///< The social profile's id.

        // The account's progress.
        std::optional<Credits> coins;
        std::optional<double> xp;
        std::optional<int> level;
        std::optional<double> nextlevel; ///< The experience at which the level ends.
        std::optional<double> currlevel; ///< The experience at which it began.
        std::optional<int> lines;        ///< The most lines that may be played.
        std::optional<int> bets;         ///< The most coins per line.

        // The boost units owned. A refund can leave fewer than none.
        std::optional<std::int64_t> fastspinsValue;
        std::optional<std::int64_t> boost2XValue;
        std::optional<std::int64_t> boost3XValue;
        std::optional<std::int64_t> boost4XValue;
        std::optional<std::int64_t> boost5XValue;

        // Countdowns that run only while a machine is open.
        std::optional<Seconds> bseconds; ///< To the hourly bonus.
        std::optional<Seconds> sseconds; ///< To the end of the coin sale.

        // The game server's settings. A number that the reply lacked is present, as NaN.
        std::optional<double> gambleUnlock; ///< Only its presence counts: settings have arrived.
        std::optional<PayTable> pays;       ///< `symbol1x3` to `symbol6x5`; absent too if the server's were unusable.
        std::optional<Weights> ochance;     ///< Likewise.
        std::optional<double> xpm;          ///< The experience rule of Local reports.
        std::optional<double> hudstyle;     ///< 1 large, 2 small, 3 by screen size.
        std::optional<std::string> newstitle;
        std::optional<std::string> newsbody;
        std::optional<std::string> newsbutton;
        // Kept from the reply, but nothing acts on them.
        std::optional<std::string> newsrunfunc;
        std::optional<double> levelTutorial;
        std::optional<double> spinTime;
        std::optional<double> basewild;

        // The device, and what happens once per run.
        std::optional<int> fullScreenWidth;
        std::optional<int> fullScreenHeight;
        bool plines3d = false;       ///< Paylines get their raised look.
        bool firstrun = false;       ///< The start-up's one-time steps have run.
        bool firstmenu = false;      ///< The lobby has been shown.
        std::optional<int> facebook; ///< The social prompt in this run: 0 shown, 1 declined, 2 accepted.

        bool plus = false; ///< The paid edition.

        /// The Cloud user whose progress the bag holds; absent while that is a Local account's or nobody's.
        std::optional<std::string> cloudAccount;

        std::optional<std::int64_t>& boostCount(BoostKind kind) {
            const std::array counts = {&fastspinsValue, &boost2XValue, &boost3XValue, &boost4XValue, &boost5XValue};
            return *counts.at(numberOf(kind) - 1);
        }

        /// Before any login, a player counts as a beginner.
        int levelOrFirst() const { return level.value_or(1); }

        /// Sets the level together with the ceilings that it has inside a machine.
        void setLevel(int newLevel) {
            level = newLevel;
            lines = linesCeiling(newLevel);
            bets = betsCeiling(newLevel);
        }
    };

    Vars vars;
};

} // namespace zingaroo
