/*
 * Plays whole visits to a machine and checks its rules pages and pay table by what they show and
 * what a spin then pays. Closed rules count as page 1, so the one number from rulesPage() tells of
 * opening, turning and closing alike. Presses within a visit build on each other: each starts from
 * the page that the one before it left.
 */
#include "runtime/display/text_field.h"
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

/// Every text that the open rules page shows, a line each.
std::string wordsOn(const Visit& visit) {
    std::string words;
    // A std::function because the lambda calls itself through the captured reference, which a
    // lambda held by auto could not do.
    const std::function<void(const DisplayObject&)> read = [&words, &read](const DisplayObject& object) {
        if (const auto* field = dynamic_cast<const TextField*>(&object); field && field->shown())
            words += field->text() + "\n";
        if (const auto* container = dynamic_cast<const Container*>(&object)) {
            for (const auto& child : container->children())
                read(*child);
        }
    };
    read(*visit.find("embedSWF.selected_info_page_rules"));
    return words;
}

TEST(RulesPages, OpenByThemselvesOnTheFirstVisitOfEachMachine) {
    Visit visit;
    visit.startLocal({{"l", 3}, {"xp", 19}});
    // Machine 1 opens page 3 once and then stays at 1, yet machine 2 still opens its own: the mark
    // is kept for each machine, not for the player.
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
        // Pages 2 to 4 offer the next one and 3 to 5 the one before, so neither button leads past
        // an end.
        EXPECT_EQ(visit.shows("slotinfo_next_btn"), page > 1 && page < 5) << page;
        EXPECT_EQ(visit.shows("slotinfo_back_btn"), page > 2) << page;
    }
    EXPECT_FALSE(visit.reelsTurning());
}

TEST(RulesPages, SayThatARunPaysWhereverItLiesOnALine) {
    LocalVisit visit;
    visit.play("12333");
    // The 3s begin on the third reel, so this win of 4 would be missing if runs had to start at
    // the left.
    EXPECT_EQ(visit.number("txtwin"), 4);
    visit.use("paytable_btn");
    visit.use("slotinfo_next_btn", 2);
    EXPECT_THAT(wordsOn(visit), AllOf(HasSubstr("25 Paylines"), HasSubstr("3 or more in a row pay anywhere on a line"),
                                      Not(HasSubstr("from the left"))));
}

TEST(PayTablePage, PutsItsValuesInForceForTheRestOfTheVisit) {
    // "no settings" is no settings reply, and five 5s pay 13; settingsReply() makes that 20.
    // Opening the pay table turns either into 17, and the second round starts from 13 or 20 again
    // because gohome ended the visit.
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
