#include "server/endpoints.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace zingaroo::server {
namespace {

using Json = nlohmann::json;

constexpr Seconds monday = 1704067200; // 2024-01-01 00:00 UTC
constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;

/// Whether the reply has these fields, among others.
testing::AssertionResult holds(const Json& reply, const char* fields) {
    const Json expected = Json::parse(fields);
    for (const auto& [name, value] : expected.items())
        if (!reply.contains(name) || reply[name] != value)
            return testing::AssertionFailure() << name << " is not " << value << " in " << reply;
    return testing::AssertionSuccess();
}

std::string identity(const std::string& user, const std::string& password) {
    return std::string("email16=") + user + "&password16=" + password + "&";
}

class EndpointsTest : public testing::Test {
protected:
    Json post(const std::string& name, const std::string& body) {
        return Json::parse(endpoints.answer(std::string("/slots/") + name + ".php", body));
    }
    Json post(const std::string& name, const Json& who, const std::string& fields) {
        return post(name, identity(who["u"], who["p"]) + fields);
    }
    Json signUp() { return post("mobilelogin", "a=new&g=zgr&v=0&e=me%40example.org"); }
    Json spin(const std::string& fields) { return post("spin", player, fields); }
    Json account() { return post("slotinit", player, "id=1"); }
    Json boards() { return post("tourney", player, "id=0&tz=-60"); }

    Seconds now = monday;
    Database database{":memory:"};
    Endpoints endpoints{database, {"guest", "secret"}, [this] { return now; }};
    const Json player = signUp();
    const Json guest{{"u", "guest"}, {"p", "secret"}};
};

TEST_F(EndpointsTest, NewAccountStartsLikeALocalOneAndLogsInAgain) {
    const char* start =
        R"({"r":"okay","c":500,"xp":0,"l":1,"nl":9,"cl":0,"nb":0,"fs":10,"b2x":3,"b3x":3,"b4x":3,"b5x":3})";
    const std::string user = player["u"];
    const std::string password = player["p"];
    EXPECT_TRUE(holds(player, start));
    EXPECT_EQ(player["msg"], "new");
    EXPECT_THAT(user, testing::MatchesRegex("[A-Za-z]{6,12}[0-9]{2}"));
    EXPECT_THAT(password, testing::MatchesRegex("[0-9a-z]{26}"));
    EXPECT_NE(signUp()["p"], player["p"]);

    const Json login = post("mobilelogin", std::string("u=") + user + "&p=" + password);
    EXPECT_TRUE(holds(login, start));
    EXPECT_FALSE(login.contains("msg"));
    EXPECT_EQ(post("mobilelogin", std::string("p=wrong&u=") + user)["msg"], "Wrong user name or password.");
}

TEST_F(EndpointsTest, EveryEndpointChecksTheIdentityAndTheAnonymousOneOnlyReads) {
    const std::string storedHash = database.run("SELECT password_hash FROM accounts").front().text(0);
    const std::string strangers[] = {"",
                                     identity("", ""),
                                     identity("guest", "wrong"),
                                     identity(player["u"], signUp()["p"]),
                                     identity(player["u"], storedHash),
                                     identity("' OR 1=1 --", player["p"]),
                                     identity("%ff%00", "%ff")};
    const std::string fields = "id=1&cost=0&win=1";
    for (const std::string name : {"spin", "slotinit", "bonus", "sm", "tourney"}) {
        for (const std::string& stranger : strangers)
            EXPECT_EQ(post(name, stranger + fields)["r"], "error") << name << ' ' << stranger;
        EXPECT_EQ(post(name, guest, fields)["r"], name == "sm" || name == "tourney" ? "okay" : "error") << name;
        EXPECT_EQ(post(name, player, fields)["r"], "okay") << name;
    }
}

TEST_F(EndpointsTest, SpinsAndGrantsChangeTheAccount) {
    EXPECT_TRUE(holds(spin("id=16&cost=15&win=40&b=3&f=1&r=0.25"), R"({"c":525,"xp":0.25})"));
    EXPECT_TRUE(holds(spin("id=0&cost=0&win=-1500&b=0&f=0"), R"({"c":-975,"xp":0.25})"));
    post("bonus", player, "id=0&b=1&bv=50");
    post("bonus", player, "id=1&b=5&bv=-10");
    EXPECT_TRUE(holds(account(), R"({"c":-975,"xp":0.25,"nb":0,"fs":59,"b2x":3,"b3x":2,"b4x":3,"b5x":-7})"));
}

TEST_F(EndpointsTest, LevelRisesByOnePerReportOfAMachine) {
    EXPECT_TRUE(holds(spin("id=1&cost=1&win=0&r=8.5"), R"({"l":1,"cl":0,"nl":9})"));
    EXPECT_TRUE(holds(spin("id=1&cost=1&win=0&r=0.5"), R"({"l":2,"cl":9,"nl":19})"));
    EXPECT_EQ(spin("id=1&cost=1&win=0&r=1000")["l"], 3);
    EXPECT_EQ(spin("id=0&cost=0&win=1500")["l"], 3);
    for (const int end : {45, 72, 125, 195, 305, 456, 558})
        EXPECT_EQ(spin("id=1&cost=0&win=0&r=0")["nl"], end);
}

TEST_F(EndpointsTest, HourlyBonusIsPaidOnceAnHour) {
    EXPECT_TRUE(holds(post("bonus", player, "id=1"), R"({"r":"okay","c":900,"nb":3600})"));
    now += hour - 1;
    EXPECT_EQ(post("bonus", player, "id=1")["r"], "error");
    EXPECT_TRUE(holds(account(), R"({"c":900,"nb":1})"));
    now += 1;
    EXPECT_TRUE(holds(post("bonus", player, "id=1"), R"({"c":1300,"nb":3600})"));
}

TEST_F(EndpointsTest, BadInputChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"spin", "cost=1&win=5"},
        {"spin", "id=17&cost=1&win=5"},
        {"spin", "id=1&cost=-1&win=5"},
        {"spin", "id=1&cost=1&win=5&b=1"},
        {"spin", "id=1&cost=1&win=5&b=2&f=2"},
        {"spin", "id=1&cost=1&win=5&r=NaN"},
        {"spin", "id=1&cost=1&win=5&r=-1"},
        {"spin", "id=1&cost=0&win=9007199254740492"},
        {"spin", "id=1&cost=9007199254740991&win=-501"},
        {"spin", "id=1&cost=1&win=-9223372036854775808"},
        {"bonus", "id=1&b=0&bv=1"},
        {"bonus", "id=1&b=6&bv=1"},
        {"bonus", "id=1&b=2"},
        {"bonus", "id=1&bv=2"},
        {"bonus", "id=1&b=2&bv=9007199254740991"},
        {"admin", "id=1"},
    };
    const Json before{account(), boards()};
    for (const auto& [name, fields] : cases) {
        EXPECT_EQ(post(name, player, fields)["r"], "error") << fields;
        EXPECT_EQ((Json{account(), boards()}), before) << fields;
    }
}

TEST_F(EndpointsTest, ASpinThatCannotBeSavedLeavesNoWinOnTheBoards) {
    database.run("CREATE TRIGGER failure BEFORE UPDATE ON accounts BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_EQ(spin("id=1&cost=1&win=5")["r"], "error");
    EXPECT_TRUE(holds(boards(), R"({"r":"okay","yhc":0})"));
}

TEST_F(EndpointsTest, ExperienceAndWinningsStopAtTheLargestExactNumber) {
    for (int i = 0; i < 2; ++i)
        spin("id=1&cost=9007199254740991&win=9007199254740991&r=9e15");
    EXPECT_EQ(account()["xp"], largestNumber);
    EXPECT_EQ(boards()["yc"], largestNumber);
}

TEST_F(EndpointsTest, SettingsAreThePayTablePageAndTheDefaultWeights) {
    const Json settings = post("sm", guest, "id=0&tz=300");
    EXPECT_TRUE(holds(settings, R"({"hs":3,"xp":1,"s1":11,"s2":11,"s3":11,"s4":11,"s5":7,"s6":7,"s7":4,"s8":3,"s9":4,
        "x3s1":3,"x4s1":5,"x5s1":7,"x3s2":3,"x4s2":5,"x5s2":8,"x3s3":4,"x4s3":7,"x5s3":10,
        "x3s4":5,"x4s4":7,"x5s4":11,"x3s5":6,"x4s5":9,"x5s5":17,"x3s6":6,"x4s6":10,"x5s6":17})"));
    EXPECT_FALSE(settings.contains("ot"));
}

TEST_F(EndpointsTest, BoardsCountTheMachinesWinsOfTheirPeriod) {
    spin("id=1&cost=15&win=1000");
    now += 6 * day;
    spin("id=1&cost=15&win=100");
    now += hour;
    spin("id=1&cost=15&win=10");
    spin("id=0&cost=0&win=1500");
    spin("id=1&cost=0&win=-1500");
    now += 17 * 60 + 53;
    EXPECT_TRUE(holds(boards(), R"({"ch1":10,"cd1":110,"c1":1110,"yhc":10,"ydc":110,"yc":1110,"nh2":"","ch2":"",
        "shh":0,"shm":42,"shs":7,"sdh":22,"sdm":42,"sds":7,"swd":0,"swh":22,"swm":42,"sws":7})"));
    now = monday + 7 * day;
    EXPECT_TRUE(holds(boards(), R"({"nh1":"","nd1":"","n1":"","yr":0,"shh":1,"sdh":24,"swd":7,"swh":0})"));
}

TEST_F(EndpointsTest, BoardsShowTheFirstTenAndTheOwnRankBeyond) {
    spin("id=1&cost=0&win=1");
    Json best;
    for (int win = 2; win <= 12; ++win) {
        best = signUp();
        post("spin", best, std::string("id=1&cost=0&win=") + std::to_string(win));
    }
    EXPECT_TRUE(holds(boards(), R"({"ch1":12,"ch10":3,"cd10":3,"c10":3,"yhr":12,"ydr":12,"yr":12,"yc":1})"));
    const Json seenByGuest = post("tourney", guest, "id=0&tz=0");
    for (const char* first : {"nh1", "nd1", "n1"})
        EXPECT_EQ(seenByGuest[first], best["u"]);
    EXPECT_EQ(seenByGuest["yr"], 0);
}

TEST(AccountsTest, NamesOutlastAnyoneWhoCreatesAccountsWithoutEndAndStayShortMeanwhile) {
    // More than there are names of two words and two digits.
    constexpr int created = 60'000;
    Database database{":memory:"};
    Accounts accounts{database};
    std::set<std::string> names;
    database.transaction([&] {
        for (int i = 0; i < created; ++i) {
            const std::string name = accounts.create().user;
            if (i < 100) {
                EXPECT_THAT(name, testing::MatchesRegex("([A-Z][a-z]+){2}[1-9][0-9]")) << i;
            }
            names.insert(name);
        }
        return 0;
    });
    EXPECT_EQ(names.size(), created);
    EXPECT_THAT(*names.rbegin(), testing::MatchesRegex("([A-Z][a-z]+){2}[1-9][0-9]{1,8}"));
}

} // namespace
} // namespace zingaroo::server
