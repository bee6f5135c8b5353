/*
 * Checks the offers that run on the clock: the hourly bonus and the daily sale. The tests store
 * times around a fixed start, so that the seconds left are known exactly, and then let the clock
 * run with wait(). Each limit is tried a second to either side or a tick apart, since that is
 * where a countdown goes wrong.
 */
#include "tests/machine/visit.h"

namespace zingaroo::harness {
namespace {

using namespace testing;

constexpr std::int64_t now = 1'800'000'000;
/// A machine is set up a second after the start.
constexpr std::int64_t setUpTime = now + 1;

// The label changes each second while the bonus is ready. The loop waits three seconds in all,
// which is why the stored time is setUpTime + 3. The second tap finds the clock restarted and pays
// nothing: 500 + 400 is 900.
TEST(HourlyBonus, BlinksWhenReadyAndPaysOnce) {
    LocalVisit visit;
    for (const char* word : {"Collect", "Bonus", "Collect"}) {
        EXPECT_EQ(visit.reads("bonustime"), word);
        visit.wait(1);
    }
    visit.use("timerbtn", 2);
    EXPECT_EQ(visit.number("txtcredits"), 900);
    EXPECT_EQ(visit.stored("credits"), Value(900));
    EXPECT_EQ(visit.stored("lastb"), Value(setUpTime + 3));
    EXPECT_EQ(visit.reads("bonustime"), "60:00");
    EXPECT_EQ(visit.reads("txtmessage"), "You collected 400 Bonus Credits!");
    EXPECT_TRUE(visit.shows("coindrop"));
    // The dialog counts up to the amount over 31 frames, during which the hourly clock moves on by
    // one second.
    EXPECT_EQ(visit.runUntil([&] { return visit.number("bigwindialog.winvaluetxt") == 400; }), 31);
    EXPECT_EQ(visit.reads("bonustime"), "59:59");
}

TEST(HourlyBonus, CountsDownFromTheStoredTimeToTheSecond) {
    // Collected 3539 seconds ago, so 61 of the hour's 3600 are left.
    LocalVisit visit({{"lastb", setUpTime - 3600 + 61}});
    EXPECT_EQ(visit.reads("bonustime"), "01:01");
    visit.wait(60);
    EXPECT_EQ(visit.vars().bseconds, 1);
    // With one second to go the tap must still pay nothing.
    visit.use("timerbtn");
    EXPECT_EQ(visit.number("txtcredits"), 500);
    visit.wait(1);
    visit.use("timerbtn");
    EXPECT_EQ(visit.number("txtcredits"), 900);
}

// Exactly 86,400 seconds after the last start is still too early; one more second starts a sale.
// The old sale ended long ago in both cases, so just the time since its start decides.
TEST(Sale, StartsAtMostOnceADay) {
    for (const int sinceLast : {86'400, 86'401}) {
        SCOPED_TRACE(sinceLast);
        const bool starts = sinceLast > 86'400;
        Visit visit;
        visit.startLocal({{"lasts", setUpTime - sinceLast}, {"ends", setUpTime - sinceLast + 3600}});
        visit.press("slot1btn");
        visit.wait(1.2);
        EXPECT_EQ(visit.shows("saledialog"), starts);
        EXPECT_EQ(visit.shows("buycoins.salebtn"), starts);
        if (starts) {
            EXPECT_EQ(visit.reads("buycoins.salettxt"), "60:00");
            EXPECT_EQ(visit.stored("lasts"), Value(setUpTime));
            EXPECT_EQ(visit.stored("ends"), Value(setUpTime + 3600));
        }
    }
}

TEST(Sale, SellsTheStoredOffer) {
    const struct {
        int saleid;
        std::string coins;
        const char* product;
    } offers[] = {{1, "7,500", "com.zingaroo.150"},
                  {2, "3,000", "com.zingaroo.120"},
                  {3, "4,500", "com.zingaroo.130"},
                  {4, "5,500", "com.zingaroo.140"}};
    for (const auto& [saleid, coins, product] : offers) {
        LocalVisit visit({{"lasts", now}, {"ends", now + 3600}, {"saleid", saleid}});
        // Both controls must open the dialog: even ids go through one and odd ids through the
        // other.
        visit.use(saleid % 2 == 0 ? "buycoins.salebtn" : "buycoins.saletbtn");
        EXPECT_EQ(visit.reads("saledialog.saletext"), "Get " + coins + " coins for a limited time!");
        visit.use("saledialog.okaybtn");
        EXPECT_THAT(visit.take("purchase"), ElementsAre(product));
        EXPECT_FALSE(visit.shows("saledialog"));
    }
}

// The sale's clock stands still outside the machine. Of 100 seconds 10 pass here, the 30 in the
// lobby do not count, and 90 are left, shown as 01:30. After those 90 the text still reads 00:01
// and the sale can be opened; the next tick takes all four parts away.
TEST(Sale, RestsInTheLobbyAndEndsATickAfterItsLastSecond) {
    LocalVisit visit({{"lasts", now}, {"ends", setUpTime + 100}});
    visit.wait(10);
    visit.use("gohome");
    visit.wait(30);
    visit.openMachine();
    EXPECT_EQ(visit.reads("buycoins.salettxt"), "01:30");
    visit.wait(90);
    EXPECT_EQ(visit.reads("buycoins.salettxt"), "00:01");
    EXPECT_TRUE(visit.shows("buycoins.salebtn"));
    visit.wait(1);
    for (const char* part : {"saletxt", "salettxt", "salebtn", "saletbtn"})
        EXPECT_FALSE(visit.shows(std::string("buycoins.") + part)) << part;
}

} // namespace
} // namespace zingaroo::harness
