#include "art/art_library.h"
#include "platform/standin/standin_advertising.h"
#include "platform/standin/standin_analytics.h"
#include "platform/standin/standin_billing.h"
#include "platform/standin/standin_rate_prompt.h"
#include "platform/standin/standin_social_login.h"
#include "platform/storage/atomic_file.h"
#include "runtime/display/button.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "tests/harness/file_tree.h"
#include "tests/harness/full_disk.h"
#include "tests/services/fakes.h"
#include "tests/services/sandbox.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace zingaroo::services_test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Plays both roles, so that starting a sound yields a usable channel instead of null.
struct Silence final : Audio, SoundChannel {
    std::shared_ptr<SoundChannel> start(const Sound&, const Playback&) override { return std::make_shared<Silence>(); }
    void setGlobalVolume(double) override {}
    void stop() override {}
    void setVolume(double) override {}
    double position() const override { return 0; }
};

// Time stands still until a test changes the hours; 1000 hours read as 3,600,000,000 milliseconds.
struct SetClock final : Clock {
    std::int64_t millisecondsSinceEpoch() const override { return hours * 3'600'000; }
    int timeZoneOffsetMinutes() const override { return 0; }

    std::int64_t hours = 1000;
};

class StandIns : public testing::Test {
protected:
    void frames(int count = 2) {
        while (count-- > 0)
            stage.advance(1.0 / 30);
    }

    std::string text(std::string_view field) const {
        return stage.root().get<Clip>("servicesheet").get<TextField>(field).text();
    }

    void tapAt(Point point) {
        stage.press(point);
        stage.release(point);
    }

    /// Taps the sheet's button with that label; "back" stands for the back key.
    void choose(const std::string& label) {
        // Hidden buttons are skipped, and the first match returns, so the lines after the loop run
        // only when no shown button bears the label.
        for (int number = 1; number <= 3; ++number) {
            const auto& button = stage.root().get<Button>(numbered("button", number));
            // The tap goes through the stage at the button's centre, mapped from its own
            // coordinates, so a button that something else covers would not answer.
            if (button.shown() && button.get<TextField>("labelTitle").text() == label)
                return tapAt(button.toStage().map(button.touchBounds().centre()));
        }
        // Keeps a misspelt or missing label from passing as the back key.
        EXPECT_EQ(label, "back");
        EXPECT_TRUE(sheets.cancel());
    }

    void startBilling() {
        billing.start("", [this](const BillingEvent& event) {
            using enum BillingEvent::Kind;
            // A kind that is not listed makes at() throw, so an unexpected event cannot slip by.
            // The product is appended to each word, which means that "ready" matches only if that
            // event names no product.
            const std::map<BillingEvent::Kind, std::string> words = {{Ready, "ready"},
                                                                     {PurchaseSucceeded, "bought "},
                                                                     {PurchaseUserCancelled, "closed "},
                                                                     {PurchaseFailed, "failed "}};
            events.push_back(words.at(event.kind) + event.product);
        });
        // Emptying the list here lets each test compare it from the purchase onwards.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("ready"));
    }

    /// Starts the game anew, and tells whether the prompt has appeared.
    bool launchAsks() {
        // The new prompt replaces the one from the launch before, so anything remembered between
        // launches has to come through the store.
        store.restart();
        prompt.emplace(sheets, store, clock).configure({"", "Title", "Message", "Rate", "Later", "Never", 3, 0, 0, 1});
        prompt->reportLaunch();
        frames();
        return sheets.showing();
    }

    // The order matters: the stage takes the audio, the sheets take the stage and write to the
    // events, and the services take the sheets. Destruction runs backwards, so each outlives its
    // users.
    Silence audio;
    Stage stage{audio};
    art::ArtLibrary library;
    MemoryStore store;
    SetClock clock;
    std::vector<std::string> events;
    SheetPresenter sheets{stage, library, [this](bool covered) { events.emplace_back(covered ? "cover" : "uncover"); }};
    StandInBilling billing{sheets, [](std::string_view product) { return "Pack " + std::string(product); }};
    std::optional<StandInRatePrompt> prompt;
};

TEST_F(StandIns, APurchaseCoversUncoversAndThenReports) {
    startBilling();
    for (const auto& [choice, outcome] : {std::pair("Buy", "bought a"), {"Cancel", "closed a"}, {"back", "closed a"}}) {
        billing.purchase("a");
        // Nothing is reported inside purchase() itself; the cover comes with the frames that
        // follow.
        EXPECT_THAT(events, IsEmpty());
        frames();
        EXPECT_EQ(text("body"), "Pack a");
        EXPECT_THAT(text("note"), HasSubstr("No money is taken"));
        choose(choice);
        frames();
        // The game must be uncovered before it hears the outcome. Taking the list also leaves it
        // empty for the next choice.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("cover", "uncover", outcome));
        // Both must be false: no sheet is left on the stage, and none is left for the back key to
        // close.
        EXPECT_FALSE(stage.root().find("servicesheet") || sheets.cancel());
    }
}

TEST_F(StandIns, ADoubleTapCoversTheGameOnlyOnce) {
    startBilling();
    billing.purchase("a");
    billing.purchase("b");
    frames();
    choose("Buy");
    frames();
    // The second purchase fails at once, while the first still waits for a frame, so its failure
    // precedes even the cover.
    EXPECT_THAT(events, ElementsAre("failed b", "cover", "uncover", "bought a"));
}

TEST_F(StandIns, SheetsTakeTurnsAndKeepTouchesFromTheGame) {
    startBilling();
    // Held in an optional so that the test can destroy the login while its sheet is still up.
    std::optional<StandInSocialLogin> login(std::in_place, sheets, store);
    login->authenticate("");
    billing.purchase("a");
    frames();
    auto& game = stage.root().addChild(std::make_shared<Container>());
    // Fills the stage, so the tap at (1, 1) would reach the game if the sheet let it through.
    game.setHitArea({0, 0, Stage::width, Stage::height});
    game.onTap = [this] { events.emplace_back("game tapped"); };
    frames();
    tapAt({1, 1});
    // One sheet and the game: the purchase waits its turn without a sheet of its own on the stage.
    EXPECT_EQ(stage.root().children().size(), 2U);

    // The sheet outlives its login, so answering it must still uncover the game and let the
    // purchase follow.
    login.reset();
    choose("Use Profile");
    frames();
    choose("Buy");
    // No frame runs between the choice and this tap, so the sheet has to release the touches as
    // soon as it is answered.
    tapAt({1, 1});
    EXPECT_THAT(events, ElementsAre("cover", "uncover", "cover", "uncover", "bought a", "game tapped"));
}

TEST_F(StandIns, TheLoginUncoversBeforeItsEventAndLastsBeyondTheRun) {
    StandInSocialLogin login(sheets, store);
    login.initialise("", "", [&](const SocialEvent& event) {
        using enum SocialEvent::Kind;
        const std::map<SocialEvent::Kind, std::string> words = {
            {LoggedIn, "in"}, {LoginCancelled, "cancelled"}, {RequestFailed, "failed"}};
        events.push_back(event.kind == RequestResponse ? event.graphPath + ' ' + event.profiles.at(0).email
                                                       : words.at(event.kind));
        // Asking from inside the listener shows that the login state is settled before the event
        // is sent: the request fails after a cancel and is answered after a login.
        if (event.kind == LoggedIn || event.kind == LoginCancelled)
            login.requestOwnProfile();
    });
    for (const char* choice : {"Cancel", "Use Profile"}) {
        EXPECT_FALSE(login.authenticated());
        login.authenticate("");
        // A repeated call while the first is pending adds nothing; each round has a single cover
        // and uncover.
        login.authenticate("");
        frames();
        choose(choice);
        frames();
    }
    EXPECT_THAT(events, ElementsAre("cover", "uncover", "cancelled", "failed", "cover", "uncover", "in",
                                    "me test.player@example.org"));
    store.restart();
    // A new object that was never initialised can know of the login only from the store.
    EXPECT_TRUE(StandInSocialLogin(sheets, store).authenticated());
}

TEST_F(StandIns, TheRatePromptAsksFromTheThirdLaunchAndRemembers) {
    const std::pair<const char*, bool> asksAgain[] = {
        {"Rate", false}, {"Never", false}, {"Later", true}, {"back", true}};
    for (const auto& [choice, again] : asksAgain) {
        SCOPED_TRACE(choice);
        // Forgets the launches and the answer of the previous round, so the count to the third
        // launch starts over.
        store.records.clear();
        EXPECT_FALSE(launchAsks());
        EXPECT_FALSE(launchAsks());
        ASSERT_TRUE(launchAsks());
        EXPECT_EQ(text("title") + text("body"), "TitleMessage");
        choose(choice);
        // By now the launches suffice, so after "Later" or the back key it is the time that holds
        // the prompt back: not at 23 hours, but at 24.
        clock.hours += 23;
        EXPECT_FALSE(launchAsks());
        clock.hours += 1;
        EXPECT_EQ(launchAsks(), again);
        // Closes the prompt that "Later" and the back key bring up again, which would otherwise
        // still be showing in the next round.
        sheets.cancel();
    }
    EXPECT_THAT(events, IsEmpty()) << "the game is never covered";
}

TEST(StandInAdvertising, EveryPlacementFails) {
    StandInAdvertising advertising;
    std::vector<AdvertisingEvent> events;
    ASSERT_TRUE(advertising.create({}, [&](const AdvertisingEvent& event) { events.push_back(event); }));
    advertising.requestContent("level_up", true);
    // The failure arrives before requestContent() returns, and the check guards the indexing
    // below.
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].kind, AdvertisingEvent::Kind::ContentFailed);
    EXPECT_EQ(events[0].placement, "level_up");
}

class PageViews : public testing::Test {
protected:
    PageViews() { analytics->startTracking("", 20); }

    // Declared first and so destroyed last: the analytics still write to this folder when they are
    // destroyed.
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "pages";
    Scheduler scheduler;
    RecordingLog log;
    std::optional<StandInAnalytics> analytics{std::in_place, scheduler, file, log};
};

TEST_F(PageViews, AreWrittenAtTheIntervalTheStopAndTheEnd) {
    // The line break must become a space, or one view would be read back as two.
    analytics->trackPageView("/a\n/forged");
    scheduler.advance(19);
    EXPECT_FALSE(exists(file));
    scheduler.advance(1);
    EXPECT_EQ(readFile(file).text, "/a /forged\n");

    analytics->trackPageView("/b");
    analytics->stopTracking();
    EXPECT_EQ(readFile(file).text, "/a /forged\n/b\n");
    // Seen between stop and start, this page must be missing from the final file.
    analytics->trackPageView("/untracked");
    analytics->startTracking("", 20);
    analytics->trackPageView("/c");
    analytics.reset();
    EXPECT_EQ(readFile(file).text, "/a /forged\n/b\n/c\n");
}

TEST_F(PageViews, OutlastAFailedWriteAndTheOldestMakeRoom) {
    analytics->trackPageView("/kept");
    {
        const harness::FullDisk full;
        scheduler.advance(20);
    }
    EXPECT_FALSE(exists(file));
    // The view that could not be written is kept in memory and goes out at the next interval.
    scheduler.advance(20);
    EXPECT_EQ(readFile(file).text, "/kept\n");

    // The numbered lines total 128,894 bytes, and 20,000 steps of 0.01 span ten intervals, so the
    // limit is tested across many writes.
    for (int page = 1; page <= 20'000; ++page) {
        analytics->trackPageView(numbered("/", page));
        scheduler.advance(0.01);
    }
    analytics->stopTracking();
    const std::string lines = readFile(file).text;
    EXPECT_THAT(lines.size(), testing::AllOf(testing::Le(StandInAnalytics::largestFile), testing::Gt(60'000U)));
    // Room is made by dropping whole lines, so the file must not begin in the middle of one.
    EXPECT_EQ(lines.front(), '/');
    EXPECT_THAT(lines, EndsWith("\n/20000\n"));
}

TEST_F(PageViews, SetAsideAFileThatCannotBeReadAndWriteTheirOwn) {
    // Opening a FIFO for reading normally waits for a writer, so a plain open would hang the test
    // here.
    const std::function<void()> unreadable[] = {
        [&] { create_directories(file / "inside"); },
        [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
        [&] {
            ASSERT_TRUE(replaceFile(file, "/old\n"));
            resize_file(file, largestFile + 1);
        },
    };
    for (int number = 1; const auto& make : unreadable) {
        make();
        analytics->trackPageView(numbered("/", number));
        scheduler.advance(20);
        EXPECT_EQ(readFile(file).text, numbered("/", number) + "\n");
        // The number moves on only after its last use in the round, matching the fresh suffix that
        // each file set aside receives.
        const std::string aside = numbered("pages.unreadable-", number++);
        EXPECT_TRUE(exists(symlink_status(folder.path() / aside))) << aside;
        EXPECT_THAT(log.lines, testing::Contains(HasSubstr("they were set aside as " + aside)));
        remove(file);
    }
    EXPECT_EQ(file_size(folder.path() / "pages.unreadable-3"), largestFile + 1);
}

TEST_F(PageViews, AreWrittenThroughALinkToItsTarget) {
    ASSERT_TRUE(replaceFile(folder.path() / "elsewhere/kept", "/old\n"));
    // A relative target is resolved from the link's own folder, not from the working directory.
    create_symlink("elsewhere/kept", file);
    analytics->trackPageView("/new");
    analytics->stopTracking();
    // Replacing the file at the link's path would have destroyed the link and left the target
    // without the new view.
    EXPECT_TRUE(is_symlink(file));
    EXPECT_EQ(readFile(folder.path() / "elsewhere/kept").text, "/old\n/new\n");
}

TEST_F(PageViews, SetAsideALinkToWhatHoldsNoPageViewsAndLeaveWhatItLeadsToAsItWas) {
    const std::filesystem::path outside = folder.path() / "outside";
    create_directory(outside);
    std::string book;
    for (int line = 0; book.size() < 3'300'000; ++line)
        book += numbered("Line ", line) + " of a book that is no log of pages.\n";
    ASSERT_TRUE(replaceFile(outside / "book.txt", book));
    ASSERT_TRUE(replaceFile(outside / "notes.txt", "buy milk\n"));
    // The last target lies in a folder that does not exist; comparing the trees shows that it is
    // not created either.
    const std::filesystem::path targets[] = {outside / "book.txt", outside / "notes.txt", outside / "gone/pages"};
    for (int number = 1; const std::filesystem::path& target : targets) {
        SCOPED_TRACE(target);
        const auto asItWas = harness::fileTree(outside);
        create_symlink(target, file);
        analytics->trackPageView(numbered("/", number));
        scheduler.advance(20);
        EXPECT_EQ(harness::fileTree(outside), asItWas);
        // symlink_status does not follow links, so this proves that a real file took the link's
        // place.
        EXPECT_TRUE(is_regular_file(symlink_status(file)));
        EXPECT_EQ(readFile(file).text, numbered("/", number) + "\n");
        const std::string aside = numbered("pages.unreadable-", number++);
        // With an error code a missing link gives an empty path and a failed comparison, not an
        // exception.
        std::error_code noLink;
        EXPECT_EQ(read_symlink(folder.path() / aside, noLink), target);
        EXPECT_THAT(log.lines, testing::Contains(HasSubstr("they were set aside as " + aside)));
        remove(file);
    }
}

} // namespace
} // namespace zingaroo::services_test
