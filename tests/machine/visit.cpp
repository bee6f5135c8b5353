/*
 * Turns the steps that the machine tests share into single calls: scripting and settling spins,
 * choosing boosts, reporting purchases and starting visits offline or with an account. A spin runs
 * from script() through the press to finishSpin(), and startSpin() and settleSpin() split that
 * path so that a test can look at turning reels. The visits that open a machine drop the events of
 * getting there, so tests begin with an empty record.
 */
#include "tests/machine/visit.h"

#include "runtime/display/button.h"

namespace zingaroo::harness {

std::string onLine1(std::string_view middleRow) {
    std::string stops;
    for (std::size_t reel = 0; reel < middleRow.size(); ++reel) {
        // Neighbouring reels draw their fillers from different sets, so fillers alone never form a
        // run. Erasing the middle symbol leaves at least two: "11125" gives "2132 4154 2132 4254
        // 1521 ".
        std::string others = reel % 2 == 0 ? "123" : "456";
        std::erase(others, middleRow[reel]);
        stops += {others[0], middleRow[reel], others[1], others[0], ' '};
    }
    return stops;
}

std::vector<std::string> Visit::winDialogs() const {
    std::vector<std::string> names = {"windialog",    "windialog4",    "windialog5",
                                      "bigwindialog", "megawindialog", "gspindialog"};
    // A dialog counts only while its win field shows. The names keep the order of this list,
    // whatever order the dialogs appeared in.
    std::erase_if(names, [this](const std::string& name) { return !shows(name + ".winvaluetxt"); });
    return names;
}

bool Visit::locked() const {
    // Asks whether the button is enabled, not whether it shows, since free spins hide it as well.
    // The cast throws if the object is no Button.
    return !dynamic_cast<const Button&>(*find(inMachine("spin_btn"))).enabled();
}

void Visit::startSpin(std::string_view middleRow) {
    // Comes before the press, so that the spin finds its row waiting.
    script(middleRow);
    use("spin_btn");
}

void Visit::settleSpin() {
    finishSpin();
    declineBoostOffer();
}

void Visit::play(std::string_view middleRow) {
    startSpin(middleRow);
    settleSpin();
}

void Visit::chooseBoost(std::string_view button) {
    use("selectableHudOptions.boosts_btn");
    use("boostHud." + std::string(button));
}

void Visit::buy(const std::string& product) {
    // Speaks for the billing service directly, so no store has to be open and no purchase need
    // have been asked for.
    services.billingListener({BillingEvent::Kind::PurchaseSucceeded, product});
}

void Visit::refund(const std::string& product) {
    services.billingListener({BillingEvent::Kind::PurchaseRefunded, product});
}

LocalVisit::LocalVisit(Stored stored, GameOptions options) : Visit(std::move(options)) {
    startLocal(stored);
    openMachine();
    takeEvents();
}

CloudVisit::CloudVisit(ReplyChanges account, GameOptions options) : Visit(std::move(options)) {
    // Set before startCloud(), so that the first request already finds the account, and every
    // endpoint tells of the same one.
    for (const char* endpoint : {"mobilelogin.php", "slotinit.php", "spin.php", "bonus.php"})
        server.replies[endpoint] = accountReply(account);
    startCloud();
    openMachine();
    takeEvents();
}

std::map<std::string, std::string> CloudVisit::lastSent(std::string_view endpoint) const {
    const auto requests = server.requestsTo(endpoint);
    return requests.at(requests.size() - 1).fields;
}

std::string settingsReply(ReplyChanges changes) {
    Values reply = *readJsonObject(R"({"r": "okay", "gs": 1, "hs": 3, "xp": 1})");
    // Keys s1 to s9 take the weights at index 0 to 8, and x3s1 to x5s6 all pay 20.
    for (Symbol symbol = 1; symbol <= 9; ++symbol)
        reply.set(numbered("s", symbol), serverWeights.at(symbol - 1));
    for (Symbol symbol = 1; symbol <= 6; ++symbol) {
        for (int run = 3; run <= 5; ++run)
            reply.set(numbered("x", run) + numbered("s", symbol), 20);
    }
    // Applied last, so a change replaces a value set above under the same key.
    for (const auto& [key, value] : changes)
        reply.set(key, value);
    return writeJsonObject(reply);
}

} // namespace zingaroo::harness
