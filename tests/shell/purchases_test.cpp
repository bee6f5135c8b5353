/*
 * Reports billing outcomes to a player and checks what becomes of each product in a Local and in a
 * cloud account. A table of all packs feeds the parameterized tests, which run every product
 * through the same five outcomes, in the lobby and in a machine. Local results are read from the
 * player's own holdings, cloud results from the requests that reach the server. The remaining
 * tests cover timing: purchases before a login, during one that fails, while a machine loads and
 * across an account change.
 */
#include "shell/products.h"
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

using enum BillingEvent::Kind;

struct Product {
    std::string id;
    /// The stored key that it adds to, and by how much.
    std::string key;
    int amount;
    /// The boost kind in the server's terms, or 0 for credits.
    int kind = 0;
};

std::vector<Product> allProducts() {
    std::vector<Product> products;
    const std::pair<int, int> creditPacks[] = {{100, 1500},   {200, 6000},  {300, 20000}, {400, 35000}, {500, 80000},
                                               {600, 250000}, {700, 700},   {800, 800},   {900, 900},   {1000, 1000},
                                               {150, 7500},   {250, 10000}, {120, 3000},  {130, 4500},  {140, 5500}};
    for (const auto& [suffix, credits] : creditPacks)
        products.push_back({numbered("com.zingaroo.", suffix), "credits", credits});
    // Boost codes run on through the keys, four sizes to each: 1 to 4 are b2x, 5 to 8 b3x, and so
    // on to 17 to 20 for fs. So boost6 is 50 of b3x. The order of both lists therefore decides
    // which code means what.
    int code = 0;
    for (const auto& [key, kind] : {std::pair{"b2x", 2}, {"b3x", 3}, {"b4x", 4}, {"b5x", 5}, {"fs", 1}}) {
        for (const int units : {10, 50, 100, 200})
            products.push_back({numbered("com.zingaroo.boost", ++code), key, units, kind});
    }
    return products;
}

using Holdings = std::map<std::string, double>;
// What a fresh Local account starts with. Every expected holding below is this plus or minus
// packs.
const Holdings newHoldings = {{"credits", 500}, {"fs", 10}, {"b2x", 3}, {"b3x", 3}, {"b4x", 3}, {"b5x", 3}};

/// A Local account's holdings must be the same on disk, in the state bag and on the screen.
void expectHoldings(const Player& player, const Holdings& expected) {
    const auto& vars = player.vars();
    const std::pair<const char*, std::optional<std::int64_t>> inBag[] = {
        {"credits", vars.coins},    {"fs", vars.fastspinsValue}, {"b2x", vars.boost2XValue},
        {"b3x", vars.boost3XValue}, {"b4x", vars.boost4XValue},  {"b5x", vars.boost5XValue}};
    // The lookup uses at(), so the expected holdings must name all six keys.
    for (const auto& [key, value] : inBag) {
        EXPECT_EQ(player.stored(key), expected.at(key)) << key;
        EXPECT_EQ(value, expected.at(key)) << key;
    }
    EXPECT_EQ(player.text("txtcredits"), Value(expected.at("credits")).text());
}

/// The requests since the last call, each as its endpoint and its fields but the identity.
std::vector<std::string> takeRequests(Player& player) {
    std::vector<std::string> lines;
    // The exchange leaves the server's list empty, so the next call sees newer requests alone.
    for (auto& [endpoint, fields] : std::exchange(player.server.requests, {})) {
        // Taking the identity out of the fields checks it and also keeps it from the line built
        // below. Both fields must be present in each request.
        EXPECT_EQ(fields.extract("email16").mapped() + ":" + fields.extract("password16").mapped(), "ann:secret");
        lines.push_back(endpoint);
        for (const auto& [name, value] : fields)
            lines.back() += " " + name + "=" + value;
    }
    return lines;
}

void report(Player& player, BillingEvent::Kind outcome, const std::string& product) {
    player.services.billingListener({outcome, product});
}

/// Reports all five outcomes, and calls `check` after each with the packs that are now held: 1 or 0.
void runThroughOutcomes(Player& player, const Product& product,
                        const std::function<void(BillingEvent::Kind, int held)>& check) {
    // The order matters: the three outcomes after the success must leave the pack in place, and
    // the refund must then remove exactly one. Credits go 500, 2000, 2000, 2000, 2000, 500 for a
    // pack of 1500, so the next product starts from the same holdings.
    const std::tuple<BillingEvent::Kind, const char*, int> outcomes[] = {{PurchaseSucceeded, "bought", 1},
                                                                         {PurchaseCancelled, "buycancel", 1},
                                                                         {PurchaseUserCancelled, "buycanceled", 1},
                                                                         {PurchaseFailed, "buyfail", 1},
                                                                         {PurchaseRefunded, "refund", 0}};
    for (const auto& [outcome, page, held] : outcomes) {
        SCOPED_TRACE(product.id + " " + page);
        player.takeEvents();
        report(player, outcome, product.id);
        EXPECT_THAT(outward(player), ElementsAre(std::string("page /mobile/") + page + "/" + product.id));
        check(outcome, held);
    }
}

/// In the lobby (false) and in a machine (true).
class EveryProduct : public testing::TestWithParam<bool> {};

TEST_P(EveryProduct, IsCreditedToALocalAccountAndTakenBack) {
    Player player;
    player.startLocal();
    if (GetParam())
        player.openMachine();
    std::vector<Product> products = allProducts();
    // No pack has this code. Its pages must still come, but an amount of 0 means that no holding
    // may change.
    products.push_back({"com.zingaroo.boost21", "credits", 0});
    for (const Product& product : products) {
        runThroughOutcomes(player, product, [&](BillingEvent::Kind, int held) {
            Holdings expected = newHoldings;
            expected[product.key] += held * product.amount;
            expectHoldings(player, expected);
        });
    }
}

TEST_P(EveryProduct, IsReportedToTheServerForACloudAccount) {
    Player player;
    player.startCloud();
    if (GetParam())
        player.openMachine();
    // Drops the requests of the login and of opening the machine, which would otherwise be taken
    // for those of the first product.
    player.server.requests.clear();
    const std::string id = GetParam() ? " id=1" : " id=0";
    // Credits travel as a spin that costs nothing and wins the amount, such as "spin.php b=0
    // cost=0 f=0 id=0 win=1500" in the lobby. In a machine the id is 1 and there is an r=0 as
    // well.
    const auto credit = [&](int win) {
        return "spin.php b=0 cost=0 f=0" + id + numbered(GetParam() ? " r=0 win=" : " win=", win);
    };

    for (const Product& product : allProducts()) {
        runThroughOutcomes(player, product, [&](BillingEvent::Kind outcome, int) {
            const int amount = outcome == PurchaseRefunded ? -product.amount : product.amount;
            // Stays empty for the cancelled and failed outcomes, which must send nothing.
            std::vector<std::string> expected;
            if (outcome == PurchaseSucceeded || outcome == PurchaseRefunded)
                expected = {product.kind ? numbered("bonus.php b=", product.kind) + numbered(" bv=", amount) + id
                                         : credit(amount)};
            // A refunded boost takes two requests, in this order. For boost2 in the lobby they are
            // "bonus.php b=2 bv=-50 id=0" and then a spin.php that wins 0.
            if (outcome == PurchaseRefunded && product.kind)
                expected.push_back(credit(0));
            EXPECT_EQ(takeRequests(player), expected);
        });
    }
    // A cloud account's credits must not leave a Local balance behind.
    EXPECT_TRUE(player.stored("credits").isNull());
}

INSTANTIATE_TEST_SUITE_P(, EveryProduct, testing::Bool(),
                         [](const auto& place) { return place.param ? "InAMachine" : "InTheLobby"; });

TEST(Purchases, TheLobbyShowsACloudBalanceOnlyAsTheServerConfirmsIt) {
    Player player;
    player.startCloud();
    // Neither an error that carries a balance nor an okay without one may move the 1000 on the
    // screen; it takes an okay with c.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"r": "error", "c": 1})", "1000"}, {R"({"r": "okay"})", "1000"}, {R"({"r": "okay", "c": "2500"})", "2500"}};
    for (const auto& [reply, balance] : cases) {
        player.server.replies["spin.php"] = reply;
        report(player, PurchaseSucceeded, "com.zingaroo.100");
        player.wait(0);
        EXPECT_EQ(player.text("creditsbtn.txtcredits"), balance) << reply;
    }

    // There is no wait here, so the request is still unanswered when the account changes. Its
    // reply would set 2500, as the last case left it.
    report(player, PurchaseSucceeded, "com.zingaroo.100");
    switchToLocal(player);
    EXPECT_EQ(player.vars().coins, 500) << "the reply was for the account that has been left";
}

TEST(Purchases, ARefundMayLeaveADebt) {
    Player player;
    player.startLocal();
    report(player, PurchaseRefunded, "com.zingaroo.boost2");
    report(player, PurchaseRefunded, "com.zingaroo.100");
    // 3 - 50 = -47 and 500 - 1500 = -1000: holdings are not stopped at zero.
    EXPECT_EQ(player.stored("b2x"), -47);
    EXPECT_EQ(player.stored("credits"), -1000);
}

TEST(Purchases, WhatComesBeforeALoginOrWhileAMachineLoadsIsCreditedOnceAfterwards) {
    Player player;
    player.start();
    report(player, PurchaseSucceeded, "com.zingaroo.200");
    report(player, PurchaseRefunded, "com.zingaroo.100");
    // An advertising reward names its product with underscores for dots. This one is boost17, 10
    // fast spins.
    player.services.advertisingListener(
        {.kind = AdvertisingEvent::Kind::RewardUnlocked, .item = {"com_zingaroo_boost17"}});
    // The page of a purchase goes out at once, although the credit has to wait for the login.
    EXPECT_THAT(player.take("page"), Contains("/mobile/bought/com.zingaroo.200"));
    player.press("shareemail.closebtn");
    player.press("saledialog.closebtn");
    Holdings expected = newHoldings;
    // 500 + 6000 - 1500 = 5000, and below 10 + 10 = 20 fast spins.
    expected["credits"] = 5000;
    expected["fs"] = 20;
    expectHoldings(player, expected);

    player.press("slot1btn");
    // Comes right after the press, before the wait that lets the machine finish loading.
    report(player, PurchaseSucceeded, "com.zingaroo.700");
    player.wait(1.1);
    expected["credits"] = 5700;
    expectHoldings(player, expected);
    // Leaving the machine and logging in again would show a purchase that was kept and credited a
    // second time.
    player.key(keycode::back);
    switchToLocal(player);
    expectHoldings(player, expected);
}

TEST(Purchases, WhatComesDuringALoginThatFailsGoesToTheAccountThatStays) {
    Player player;
    player.startLocal();
    player.press("gearbtn");
    player.press("loginbtn");
    report(player, PurchaseSucceeded, "com.zingaroo.100");
    player.wait(0);
    // 500 + 1500. The failed login must neither lose the purchase nor send it to the server.
    EXPECT_EQ(player.stored("credits"), 2000);
    EXPECT_THAT(player.server.requestsTo("spin.php"), IsEmpty());
}

TEST(Purchases, TheBillingSheetNamesEachPackAsTheStoresDo) {
    // The last case has no pack behind it, so its id is shown as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"com.zingaroo.100", "1,500 coins"},        {"com.zingaroo.600", "250,000 coins"},
        {"com.zingaroo.700", "700 coins"},          {"com.zingaroo.boost6", "50 spins at 3X wins"},
        {"com.zingaroo.boost20", "200 fast spins"}, {"com.zingaroo.boost21", "com.zingaroo.boost21"},
    };
    for (const auto& [product, name] : cases)
        EXPECT_EQ(describeProduct(product), name);
}

TEST(Purchases, AreRestoredOncePerInstall) {
    Player first;
    first.start();
    report(first, Ready, "");
    first.press("shareemail.closebtn");
    EXPECT_THAT(first.services.calls, Contains("restore"));

    // Runs on the first player's data folder and so counts as a later start of the same install.
    Player second({.data = first.folder.path()});
    second.start();
    report(second, Ready, "");
    EXPECT_THAT(second.services.calls, Not(Contains("restore")));
}

} // namespace
} // namespace zingaroo::harness
