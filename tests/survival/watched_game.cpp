/*
 * Keeps one installation going over many runs of the program, with the ledger beside it. What the
 * methods here do to the game passes through input(), which notes it, does it, lets the ledger
 * look and then collects the game's events. Credits from purchases and rewards are announced to
 * the ledger before the event is raised, because the look within that same input may already book
 * them.
 */
#include "tests/survival/watched_game.h"

#include "runtime/data/json.h"

#include <algorithm>
#include <fstream>

namespace zingaroo::survival {
namespace {

constexpr std::size_t journalLength = 60;

/// Boost packs and unknown products hold none.
Credits creditsIn(const std::string& product) {
    constexpr std::pair<int, Credits> packs[] = {{100, 1500},  {200, 6000},   {300, 20000}, {400, 35000},
                                                 {500, 80000}, {600, 250000}, {700, 700},   {150, 7500},
                                                 {250, 10000}, {120, 3000},   {130, 4500},  {140, 5500}};
    for (const auto& [number, credits] : packs) {
        // Compares the whole name, so a boost pack never matches by its number.
        if (product == numbered("com.zingaroo.", number))
            return credits;
    }
    return 0;
}

} // namespace

// The ledger opens with the credits that are written to the store, and the file must be there
// before restart() starts the program. The server's clock reads game_, which is empty until then.
WatchedGame::WatchedGame(const Values& inventory, Dice& dice, Tally& tally, Journal& journal)
    : dice_(dice), tally_(tally), journal_(journal), ledger_(inventory["credits"].wholeNumber().value(), tally),
      server_(dice, [this] { return game_->clock.now(); }) {
    std::ofstream(platform::FileStore::fileOf(folder_.path(), "inventory")) << writeJsonObject(inventory);
    restart();
}

void WatchedGame::restart() {
    harness::GameOptions options = {.data = folder_.path(),
                                    .size = dice_.oneOf<ScreenSize>({{480, 320}, {900, 500}}),
                                    .seed = static_cast<std::uint64_t>(dice_.between(1, 1'000'000'000)),
                                    .network = &server_,
                                    .withServices = !dice_.oneIn(20),
                                    .plus = dice_.oneIn(5)};
    // Taken from the old game now, as it is gone once input() runs. At the first start there is
    // none, and the time keeps its default.
    const std::string password = game_ ? game_->services.password : "";
    if (game_)
        options.now = game_->clock.now();

    input("start the program", [&] {
        // The old game must go first; otherwise the new one would be built on the same folder
        // while it still lived.
        game_.reset();
        ledger_.programEnded();
        game_ = std::make_unique<harness::Game>(options);
        game_->services.password = password;
        game_->services.keyringWorks = !dice_.oneIn(8);
        game_->start();
    });
    ++tally_["program starts"];
}

void WatchedGame::input(std::string description, const std::function<void()>& action) {
    journal_.push_back(std::move(description));
    if (journal_.size() > journalLength)
        journal_.pop_front();

    action();
    ledger_.observe(*game_);
    // If the game asked for several products, the last one is remembered.
    for (const harness::Event& event : game_->takeEvents()) {
        if (event.kind == "purchase")
            wantedProduct = event.value;
    }
}

void WatchedGame::tap(const Control& control) {
    input("tap " + control.path, [&] { game_->tapAt(control.point); });
    if (control.path.ends_with(".localbtn") || control.path.ends_with(".shareemail.closebtn"))
        ++tally_["logins by hand, Local"];
}

void WatchedGame::key(int code) {
    input(code == keycode::back ? "key back" : numbered("key ", code), [&] { game_->key(code); });
}

void WatchedGame::runFrames(int count) {
    input(numbered("run ", count, " frames"), [&] {
        for (int frame = 0; frame < count; ++frame) {
            game_->runFrames(1);
            // A spin may begin and end within one batch, so a single look at the end would miss
            // it. The further look by input() finds nothing new.
            ledger_.observe(*game_);
        }
    });
}

void WatchedGame::deliverReply(std::size_t index) {
    // Copied before the delivery, which changes the list. An index out of range throws here.
    const std::string url = game_->http.outstanding().at(index);
    input("reply from " + url, [&] { game_->http.deliverOne(index); });
    if (url.ends_with("mobilelogin.php") && game_->vars().gametype == AccountType::Cloud)
        ++tally_["logins, Cloud"];
}

void WatchedGame::deliverReplies() {
    // A reply may lead to new requests, and these are answered too before the loop ends.
    while (!game_->http.outstanding().empty())
        deliverReply(0);
}

void WatchedGame::billingEvent(BillingEvent::Kind kind, const std::string& product) {
    // With no listener the game cannot learn of the event, so nothing may be announced to the
    // ledger either.
    if (!game_->services.billingListener)
        return;
    if (kind == BillingEvent::Kind::PurchaseSucceeded) {
        ledger_.expectGrant(creditsIn(product));
        ++tally_["purchases"];
    } else if (kind == BillingEvent::Kind::PurchaseRefunded) {
        ledger_.expectGrant(-creditsIn(product));
        ++tally_["refunds"];
    }
    input(numbered("billing event ", static_cast<int>(kind), " for " + product), [&] {
        game_->services.billingListener({kind, product});
    });
}

void WatchedGame::reward(const std::string& product) {
    if (!game_->services.advertisingListener)
        return;
    ledger_.expectGrant(creditsIn(product));
    ++tally_["rewards"];
    AdvertisingEvent event = {.kind = AdvertisingEvent::Kind::RewardUnlocked, .item = {product}};
    // The ledger was given the name with dots, which creditsIn() needs; the game gets
    // com_zingaroo_200 for com.zingaroo.200.
    std::ranges::replace(event.item.name, '.', '_');
    input("reward " + product, [&] { game_->services.advertisingListener(event); });
}

} // namespace zingaroo::survival
