/*
 * Checks the coin store and the boost store, what happens when credits run out, and how open
 * stores get on with spins, free spins and bonuses. Purchases and placements are read from the
 * visit's event record and taken out of it, so each expectation covers one press. A purchase that
 * a press asks for is only a request; credits arrive when buy() reports it as succeeded. The store
 * tests share one table of opening presses and run them in fresh visits.
 */
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

TEST(CoinStore, SellsItsSixPacks) {
    const char* prices[] = {"$1.99", "$5.99", "$14.99", "$24.99", "$49.99", "$99.99"};
    LocalVisit visit;
    for (int pack = 1; pack <= 6; ++pack) {
        // Opened anew for each pack, because asking for a purchase closes the dialog. Pack 3, for
        // example, shows $14.99 and asks for com.zingaroo.300.
        visit.use("buycoins.buybtn");
        EXPECT_THAT(visit.take("placement"), ElementsAre("store_open"));
        EXPECT_EQ(visit.reads(numbered("buydialog.price", pack)), prices[pack - 1]);
        visit.use(numbered("buydialog.buy", pack));
        EXPECT_THAT(visit.take("purchase"), ElementsAre(numbered("com.zingaroo.", pack, "00")));
        EXPECT_FALSE(visit.shows("buydialog"));
    }
}

TEST(BoostStore, SellsFourPacksOnEachTab) {
    const struct {
        std::string stem;
        const char* ending;
        const char* largestPack;
    } tabs[] = {{"boost2x", "", "only $24.99"},
                {"boost3x", "", "only $39.99"},
                {"boost4x", "", "only $49.99"},
                {"boost5x", "", "only $59.99"},
                {"fast", "boost", "only $24.99"}};
    LocalVisit visit;
    visit.chooseBoost("boosts_btn");
    // Counts on across the tabs, four packs each, so boost2x has products 1 to 4, boost3x 5 to 8
    // and fast 17 to 20. It is 0 only before the first purchase.
    int code = 0;
    for (const auto& [stem, ending, largestPack] : tabs) {
        // The store opens on the boost2x tab, so only the later tabs have to be chosen.
        if (code > 0)
            visit.use("boostdialog." + stem + "btn");
        EXPECT_EQ(visit.shows("boostdialog.boost2x10"), code == 0);
        EXPECT_EQ(visit.reads(numbered("boostdialog." + stem, 200, ending) + ".onlytxt"), largestPack);
        for (const int units : {10, 50, 100, 200}) {
            visit.use(numbered("boostdialog." + stem, units, ending) + ".buybtn");
            EXPECT_THAT(visit.take("purchase"), ElementsAre(numbered("com.zingaroo.boost", ++code)));
            ASSERT_FALSE(visit.shows("boostdialog"));
            // The boost panel stays open behind the store, so one press brings the store back; no
            // tab is chosen again before the next pack.
            visit.use("boostHud.boosts_btn");
        }
    }
}

TEST(OutOfCredits, OffersAPackThatSuitsTheLevel) {
    // Levels on both sides of each boundary: 10 and 11, 40 and 41, 80 and 81. Past 80 no pack is
    // asked for, and the whole store opens instead.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {10, {"com.zingaroo.200"}}, {11, {"com.zingaroo.400"}}, {40, {"com.zingaroo.400"}},
        {41, {"com.zingaroo.600"}}, {80, {"com.zingaroo.600"}}, {81, {}},
    };
    for (const auto& [level, products] : cases) {
        SCOPED_TRACE(level);
        LocalVisit visit({{"l", level}, {"credits", 0}});
        // Even levels press SPIN and odd ones MAX BET, so the cases cover both buttons without
        // doubling in number.
        visit.use(level % 2 == 0 ? "spin_btn" : "betmax_btn");
        EXPECT_FALSE(visit.reelsTurning());
        EXPECT_EQ(visit.reads("txtgameoverMessage"), "You ran out of credits!\nBuy more coins to continue playing!");
        // Read from events without taking, so that the purchase is still there for the take() that
        // follows.
        EXPECT_THAT(visit.events, Contains(Event{"page", numbered("/mobile/nocash/", level)}));
        EXPECT_EQ(visit.take("purchase"), products);
        EXPECT_EQ(visit.shows("buydialog"), products.empty());
    }
}

TEST(OutOfCredits, ADebtStopsPlayUntilAPurchase) {
    LocalVisit visit({{"credits", 1}});
    // A bet of 3 against a single credit is accepted, and the balance goes to 1 - 3 = -2. Only
    // after that is play stopped.
    visit.use("betup_btn", 2);
    visit.play(nothing);
    EXPECT_EQ(visit.stored("credits"), Value(-2));
    EXPECT_TRUE(visit.shows("txtgameoverMessage"));
    EXPECT_THAT(visit.take("purchase"), SizeIs(1));

    visit.use("spin_btn");
    visit.use("betmax_btn");
    // Once in debt, both buttons are dead: no spin, no second purchase request and not even a
    // click sound.
    EXPECT_THAT(visit.takeEvents(), IsEmpty());

    visit.buy("com.zingaroo.200");
    // The message outlasts the purchase and goes with the next spin, which also closes the page.
    // The balance is then -2 + 6000 - 3 = 5995, so the debt is paid off from the pack.
    EXPECT_TRUE(visit.shows("txtgameoverMessage"));
    visit.use("spin_btn");
    EXPECT_EQ(visit.number("txtcredits"), 5995);
    EXPECT_EQ(visit.rulesPage(), 1);
}

TEST(OutOfCredits, ThePagesOwnBarOpensTheStoreQuietlyAndShowsNoSale) {
    LocalVisit visit({{"credits", 0}});
    visit.use("spin_btn");
    // Empties the record of what running out of credits left there. The machine's own bar reports
    // store_open when pressed; this one must report nothing.
    visit.takeEvents();
    EXPECT_FALSE(visit.shows("selected_info_page_rules.buycoins.salebtn"));
    visit.use("selected_info_page_rules.buycoins.buybtn");
    EXPECT_TRUE(visit.shows("buydialog"));
    EXPECT_THAT(visit.takeEvents(), IsEmpty());
}

/// The coin store, the sale, the boost panel and the boost store, and how each opens in a machine.
const struct Store {
    // Presses in order, from a machine with nothing open. The boost store takes two, as it is
    // reached through the boost panel.
    std::vector<const char*> opening;
    const char* dialog;
} stores[] = {
    {{"buycoins.buybtn"}, "buydialog"},
    {{"buycoins.salebtn"}, "saledialog"},
    {{"selectableHudOptions.boosts_btn"}, "boostHud"},
    {{"selectableHudOptions.boosts_btn", "boostHud.boosts_btn"}, "boostdialog"},
};

void open(Visit& visit, const Store& store) {
    for (const char* control : store.opening)
        visit.use(control);
}

/// None is modal beyond what it covers: SPIN and MAX BET where they show beside it, and the swipe down, spin.
TEST(Stores, SpinsGoOnBesideThemAsWithoutThem) {
    for (const ScreenSize size : {ScreenSize{1024, 768}, smallScreen}) {
        for (const Store& store : stores) {
            SCOPED_TRACE(std::string(store.dialog) + " at " + std::to_string(size.height));
            LocalVisit visit({}, {.size = size});
            open(visit, store);
            int spins = 0;
            for (const char* button : {"spin_btn", "betmax_btn", "swipe"}) {
                SCOPED_TRACE(button);
                visit.script(threeOnes);
                // The swipe needs no button and so is tried in every case, while a button that the
                // store or the small screen hides is passed over.
                if (button == std::string_view("swipe"))
                    visit.swipe(Swipe::Down);
                else if (visit.canReach(std::string("embedSWF.") + button))
                    visit.use(button);
                else
                    continue;
                EXPECT_TRUE(visit.reelsTurning());
                // Not settleSpin(), which goes on to decline a boost offer: offers appear in the
                // same boostdialog whose presence is checked below.
                visit.finishSpin();
                EXPECT_EQ(visit.stops.spinsStarted, ++spins);
                EXPECT_TRUE(visit.shows(store.dialog));
            }
            // Keeps the test from passing on skipped buttons alone; the swipe by itself brings the
            // count to 1.
            EXPECT_GE(spins, 1);
        }
    }
}

TEST(Stores, GiveWayToABonusThatStartsMeanwhile) {
    // Opened before a spin beside it, or while the reels turn, which the store bar alone allows.
    for (const bool openedBeforeTheSpin : {true, false}) {
        for (const Store& store : stores) {
            SCOPED_TRACE(std::string(store.dialog) + (openedBeforeTheSpin ? " before the spin" : " while it turns"));
            LocalVisit visit;
            visit.script(threePicks);
            if (openedBeforeTheSpin) {
                open(visit, store);
                // A swipe starts the spin here because an open store may cover the button.
                visit.swipe(Swipe::Down);
            } else {
                visit.use("spin_btn");
                // While the reels turn, a store whose first control is out of reach has no case to
                // test.
                if (!visit.canReach("embedSWF." + std::string(store.opening.front())))
                    continue;
                open(visit, store);
            }
            visit.finishSpin();
            // All four are checked, not just the one opened, since the boost store has the boost
            // panel open behind it.
            for (const char* dialog : {"buydialog", "saledialog", "boostHud", "boostdialog"})
                EXPECT_FALSE(visit.shows(dialog)) << dialog;
            visit.runUntil([&] { return visit.shows("bonus_game_pick_item"); });
        }
    }
}

TEST(Stores, FreeSpinsGoOnBesideThem) {
    for (const Store& store : stores) {
        SCOPED_TRACE(store.dialog);
        LocalVisit visit;
        open(visit, store);
        visit.script(fourFreeSpins);
        visit.swipe(Swipe::Down);
        // The rows are queued beforehand, because the four free spins start by themselves during
        // the wait. With the spin that won them, five are started.
        for (int spin = 0; spin < 4; ++spin)
            visit.script(nothing);
        visit.wait(30);
        EXPECT_EQ(visit.reads("txtmessage"), "Click Spin");
        EXPECT_EQ(visit.stops.spinsStarted, 5);
        EXPECT_TRUE(visit.shows(store.dialog));
    }
}

} // namespace
} // namespace zingaroo::harness
