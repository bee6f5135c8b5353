#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

TEST(RulesPages, OpenByThemselvesOnTheFirstVisitOfEachMachine) {
    Visit visit;
    visit.startLocal({{"l", 3}, {"xp", 19}});
    const std::pair<int, int> visits[] = {{1, 3}, {1, 1}, {2, 3}};
    for (const auto& [machine, page] : visits) {
        visit.press(numbered("slot", machine, "btn"));
        visit.wait(1.2);
        EXPECT_EQ(visit.rulesPage(), page);
        EXPECT_EQ(visit.stored(numbered("runonce", machine)), Value(1));
        visit.key(keycode::back);
    }
}

TEST(RulesPages, TurnOneAtATimeAndCloseByEitherButton) {
    const std::pair<const char*, int> presses[] = {
        {"paytable_btn", 2},      {"slotinfo_next_btn", 3}, {"slotinfo_next_btn", 4}, {"slotinfo_next_btn", 5},
        {"slotinfo_back_btn", 4}, {"paytable_btn", 1},      {"paytable_btn", 2},      {"slotinfo_play_btn", 1},
    };
    LocalVisit visit;
    for (const auto& [button, page] : presses) {
        visit.use(button);
        ASSERT_EQ(visit.rulesPage(), page) << button;
        EXPECT_EQ(visit.shows("slotinfo_next_btn"), page > 1 && page < 5) << page;
        EXPECT_EQ(visit.shows("slotinfo_back_btn"), page > 2) << page;
    }
    EXPECT_FALSE(visit.reelsTurning());
}

TEST(PayTablePage, PutsItsValuesInForceForTheRestOfTheVisit) {
    const std::pair<std::string, Credits> cases[] = {{"no settings", 13}, {settingsReply(), 20}};
    for (const auto& [settings, before] : cases) {
        SCOPED_TRACE(before);
        Visit visit;
        visit.server.replies["sm.php"] = settings;
        visit.startLocal();
        for (int round = 0; round < 2; ++round) {
            visit.openMachine();
            visit.play("55555");
            EXPECT_EQ(visit.number("txtwin"), before);
            visit.use("paytable_btn");
            EXPECT_EQ(visit.number("txt_symbol5x5"), 17);
            EXPECT_EQ(visit.number("txtsymbol6x4"), 10);
            visit.play("55555");
            EXPECT_EQ(visit.number("txtwin"), 17);
            visit.use("gohome");
        }
    }
}

} // namespace
} // namespace zingaroo::harness
