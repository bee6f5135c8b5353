/*
 * Plays the advertising service towards a running game by calling its listeners directly, then
 * checks the effects: frame rate, dialogs, stored values, outward calls and the log. A new player
 * for every case keeps a pending request from reaching the next one.
 */
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

using enum AdvertisingEvent::Kind;

TEST(Advertising, TheLifecycleIsIgnoredFromARequestUntilItsEnd) {
    for (const AdvertisingEvent::Kind end : {ContentDismissed, ContentFailed}) {
        Player player;
        // Leaves the placement request open, so that the test decides when and how it ends.
        player.services.answersPlacements = false;
        player.startLocal();
        player.openMachine();
        player.deactivate();
        EXPECT_EQ(player.application.frameRate, 30);
        EXPECT_FALSE(player.shown("pausedialog") || player.services.lastNotification);

        player.services.advertisingListener({end});
        player.deactivate();
        EXPECT_TRUE(player.shown("pausedialog"));
        // Displayed content suspends the lifecycle again without a new request, so the activation
        // is ignored and the rate stays at 4.
        player.services.advertisingListener({ContentDisplayed});
        player.activate();
        EXPECT_EQ(player.application.frameRate, 4);
    }
}

TEST(Advertising, ARewardIsOnePackOfTheProductThatItNames) {
    // The unknown name leaves 500 credits. Against that, one pack makes 2000, whereas counting the
    // quantity of 3 would make 5000.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"com_zingaroo_100", "credits", 2000}, {"com_zingaroo_boost6", "b3x", 53}, {"a_pony", "credits", 500}};
    for (const auto& [name, key, expected] : cases) {
        Player player;
        player.startLocal();
        player.takeEvents();
        player.services.advertisingListener({.kind = RewardUnlocked, .item = {name, 3, "the-receipt"}});
        EXPECT_EQ(player.stored(key), expected) << name;
        // The page is reported even when the name earns nothing.
        EXPECT_THAT(outward(player), ElementsAre(std::string("page /mobile/reward/") + name));
        EXPECT_THAT(player.log.text, Not(HasSubstr("the-receipt")));
    }
}

TEST(Advertising, APurchaseRequestIsResolvedOnceByItsOwnOutcome) {
    using enum BillingEvent::Kind;
    // The last two outcomes send no answer to the advertising service.
    const std::pair<BillingEvent::Kind, std::vector<std::string>> cases[] = {
        {PurchaseSucceeded, {"resolve com.zingaroo.900 buy"}},
        {PurchaseCancelled, {"resolve com.zingaroo.900 cancel"}},
        {PurchaseFailed, {"resolve com.zingaroo.900 error"}},
        {PurchaseUserCancelled, {}},
        {PurchaseRefunded, {}},
    };
    for (const auto& [outcome, expected] : cases) {
        Player player;
        player.startLocal();
        player.takeEvents();
        player.services.calls.clear();
        player.services.advertisingListener(
            {.kind = PurchaseRequested, .item = {"com.zingaroo.900", 1, "the-receipt"}});
        EXPECT_THAT(outward(player), ElementsAre("page /mobile/buy/com.zingaroo.900", "purchase com.zingaroo.900"));

        // An outcome for another product must leave the request pending.
        player.services.billingListener({outcome, "com.zingaroo.100"});
        EXPECT_THAT(player.services.calls, IsEmpty());
        player.services.billingListener({outcome, "com.zingaroo.900"});
        // The repeat finds the request already resolved, so the expected list holds one line at
        // most.
        player.services.billingListener({outcome, "com.zingaroo.900"});
        EXPECT_EQ(player.services.calls, expected);
        EXPECT_THAT(player.log.text, Not(HasSubstr("the-receipt")));
    }
}

} // namespace
} // namespace zingaroo::harness
