/*
 * Tests the Cloud login from the first choice of a new player to restarts against another server.
 * A login is sent at once but answered when time moves, so tests look at the state between request
 * and wait(0) as well as after it. The name and email live in the record, the password in the fake
 * keyring, and several tests search the log and the data folder to prove that it went nowhere
 * else. Further groups cover a server that gives no answer, a keyring that is missing, refusing or
 * slow, and accounts kept apart by server.
 */
#include "runtime/display/text_field.h"
#include "tests/shell/steps.h"

namespace zingaroo::harness {
namespace {

// An answer whose msg is "new" issues an account, with its name in u and its password in p. The
// form below it is what the game sends to ask for one: it carries neither.
const std::string newAccountReply = accountReply({{"msg", "new"}, {"u", "player7"}, {"p", "issued-word"}});
const Fields newAccountForm = {{"a", "new"}, {"g", "zgr"}, {"v", "0"}};

/// Starts with the Cloud account "ann", or with it in the panel's fields, and leaves the login unanswered.
void startAsAnn(Player& player, AccountType type = AccountType::Cloud) {
    // All of this must be stored before start(), which reads it to decide on an automatic login.
    // With the Local type no login is sent, and the name and password merely fill the panel.
    player.put("gametype", static_cast<int>(type));
    player.put("facebook", "1");
    player.put("user", "ann");
    player.services.password = "secret";
    player.start();
}

TEST(CloudLogin, TheFirstChoiceCreatesAnAccountWhosePasswordOnlyTheKeyringKeeps) {
    Player player;
    player.server.replies["mobilelogin.php"] = newAccountReply;
    player.start();
    player.press("shareemail.okaybtn");
    // The request is out but not yet answered; the loading text belongs to this moment, and
    // wait(0) ends it.
    EXPECT_EQ(player.text("loadingdialog.loadtxt"), "Connecting to server...");
    EXPECT_EQ(lastSent(player, "mobilelogin.php"), newAccountForm);
    player.wait(0);
    EXPECT_THAT(outward(player), ElementsAre("page /mobile/", "page /mobile/cloud", "placement main_menu"));
    EXPECT_EQ(player.text("account"), "Cloud\nAccount");
    EXPECT_EQ(player.text("creditsbtn.txtcredits"), "1000");
    EXPECT_EQ(player.stored("gametype"), 2);
    EXPECT_EQ(player.stored("user"), "player7");
    EXPECT_EQ(player.services.password, "issued-word");
    // The password was issued by the server and not typed, so the log of the reply is as likely a
    // place for it as the record. Both are searched.
    EXPECT_THAT(player.log.text + everythingIn(player.folder.path()), Not(HasSubstr("issued-word")));

    player.press("gearbtn");
    // The reference is kept while the panel closes, so the same field can be checked for being
    // masked again after it was revealed.
    const auto& pwbox = dynamic_cast<const TextField&>(*player.find("pwbox"));
    EXPECT_EQ(pwbox.text(), "issued-word");
    EXPECT_TRUE(pwbox.masked());
    player.press("pwreveal");
    EXPECT_FALSE(pwbox.masked());
    player.press("loginclosebtn");
    EXPECT_TRUE(pwbox.masked());
}

TEST(CloudLogin, AnIssuedNameAndPasswordShowPlainlyOnOneLineAndAreKeptAndSentAsIssued) {
    // Holds a direction mark, a control character and line separators. On screen the first two
    // vanish and a separator becomes a space, but the cleaned text would be a different name and
    // password to the server.
    const std::string user = "Lucky\u202EOtter\u0007\u2028Seven";
    const std::string password = "pass\u2029word\u202E";
    const Fields issued = {{"u", user}, {"p", password}};
    Player player;
    player.server.replies["mobilelogin.php"] = accountReply({{"msg", "new"}, {"u", user}, {"p", password}});
    player.start();
    player.press("shareemail.okaybtn");
    player.wait(0);
    EXPECT_EQ(player.stored("user"), user);
    EXPECT_EQ(player.services.password, password);
    player.press("gearbtn");
    EXPECT_EQ(player.text("userbox"), "LuckyOtter Seven");
    EXPECT_EQ(player.text("pwbox"), "pass word");
    // Nothing was typed, so the login must send the issued originals and not the text that the
    // fields show.
    player.press("loginbtn");
    EXPECT_EQ(lastSent(player, "mobilelogin.php"), issued);
    player.wait(0);

    player.press("gearbtn");
    // Editing one field replaces that value alone. The untouched password is still sent in its
    // original form.
    player.type("userbox", "Otter");
    player.press("loginbtn");
    EXPECT_EQ(lastSent(player, "mobilelogin.php"), (Fields{{"u", "Otter"}, {"p", password}}));

    // A later run is imitated by storing the raw name and password up front. Both the automatic
    // login and the panel must treat them just as in the run that received them.
    Player next;
    next.put("gametype", static_cast<int>(AccountType::Cloud));
    next.put("facebook", "1");
    next.put("user", user);
    next.services.password = password;
    next.server.replies["mobilelogin.php"] = accountReply();
    next.start();
    EXPECT_EQ(lastSent(next, "mobilelogin.php"), issued);
    next.wait(0);
    next.press("saledialog.closebtn");
    next.press("gearbtn");
    EXPECT_EQ(next.text("userbox"), "LuckyOtter Seven");
    EXPECT_EQ(next.text("pwbox"), "pass word");
}

TEST(CloudLogin, AsksForANewAccountUnlessBothNameAndPasswordAreTyped) {
    // A name without a password, or the reverse, is no login: what was typed is dropped and the
    // form for a new account goes out.
    const std::tuple<const char*, const char*, Fields> cases[] = {{"bob", "hunter", {{"u", "bob"}, {"p", "hunter"}}},
                                                                  {"bob", "", newAccountForm},
                                                                  {"", "hunter", newAccountForm}};
    for (auto [user, password, expected] : cases) {
        Player player;
        player.startLocal({{"email", "bob@example.org"}});
        logIn(player, user, password);
        // The stored address accompanies both kinds of request, so it is added to all the expected
        // forms here. The case is taken by value to allow that.
        expected["e"] = "bob@example.org";
        EXPECT_EQ(lastSent(player, "mobilelogin.php"), expected);
    }
}

TEST(CloudLogin, SetsTheCeilingsFromTheLevelWhichMayComeAsText) {
    // Level, lines and bets. Bets follow the level up to 100; lines reach their top of 25 at level
    // 9, after 24 at level 8. Level 150 therefore gives 25 and 100.
    for (const auto& [level, lines, bets] : {std::tuple{1, 5, 1}, {8, 24, 8}, {9, 25, 9}, {150, 25, 100}}) {
        Player player;
        player.server.replies["mobilelogin.php"] = accountReply({{"l", std::to_string(level)}});
        player.startCloud();
        EXPECT_EQ(player.vars().lines, lines) << level;
        EXPECT_EQ(player.vars().bets, bets) << level;
    }
}

TEST(CloudLogin, IsOneAtATimeAndStoresWhatWasTypedOnceItHasSucceeded) {
    Player player;
    player.startCloud();
    player.press("gearbtn");
    player.type("emailbox", "bob@example.org");
    player.type("userbox", "bob");
    player.type("pwbox", "hunter");
    // Neither the repeated press nor the Local button may act while this login runs. The two
    // requests counted below are the one from startCloud() and this one.
    player.press("loginbtn", 2);
    player.press("localbtn");
    EXPECT_TRUE(player.shown("progress"));
    EXPECT_EQ(player.server.requestsTo("mobilelogin.php").size(), 2);
    // The typed name must not reach the record before the server has accepted it, or a refused
    // login would cost the player the stored account.
    EXPECT_EQ(player.stored("user"), "ann");

    player.wait(0);
    EXPECT_TRUE(inLobby(player));
    EXPECT_EQ(player.vars().gametype, AccountType::Cloud);
    EXPECT_EQ(player.stored("user"), "bob");
    EXPECT_EQ(player.stored("email"), "bob@example.org");
    EXPECT_EQ(player.services.password, "hunter");
    EXPECT_THAT(player.log.text + everythingIn(player.folder.path()), Not(HasSubstr("hunter")));
}

TEST(CloudLogin, AFailureChangesNothing) {
    const char* down = "Server error. Might be down.";
    // Replies and the message expected for them. A refusal shows the server's words, cleaned of
    // marks but with their line breaks kept. An okay reply that lacks a value, holds 1e17 credits
    // or an infinite experience, or issues a name without a password counts as a broken server. An
    // unknown r gives no message, and no reply at all brings the retry dialog instead.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {R"({"r": "error", "msg": "Wrong password"})", "Error: Wrong password"},
        {R"({"r": "error", "msg": "\u202eWrong\u0007 password\u2066"})", "Error: Wrong password"},
        {R"({"r": "error", "msg": "Wrong\u2028password\nor name"})", "Error: Wrong\npassword\nor name"},
        {"<html>", down},
        {accountReply({{"b5x", Value()}}), down},
        {accountReply({{"c", 1e17}}), down},
        {accountReply({{"xp", "Infinity"}}), down},
        {accountReply({{"msg", "new"}, {"u", "player7"}}), down},
        {R"({"r": "later"})", ""},
        {std::nullopt, ""},
    };
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply.value_or("no reply"));
        Player player;
        if (reply)
            player.server.replies["mobilelogin.php"] = *reply;
        // The player is in a Local account with "ann" stored, so a trace of the failed attempt as
        // "anne" would stand out in the memory, the record or the keyring.
        startAsAnn(player, AccountType::Local);
        logIn(player, "anne", "typo");
        EXPECT_EQ(player.text("errormsg"), message);
        // The retry dialog and the loading dialog remain for a missing reply alone. A reply of
        // whatever kind ends the attempt.
        EXPECT_EQ(player.shown("retrydialog1"), !reply);
        EXPECT_EQ(player.shown("loadingdialog"), !reply);
        EXPECT_FALSE(player.shown("progress"));

        player.press("loginclosebtn");
        EXPECT_EQ(player.text("account"), "Local\nAccount");
        EXPECT_EQ(player.vars().gametype, AccountType::Local);
        // 500 is the balance of the Local account; a partly applied reply would have changed it.
        EXPECT_EQ(player.vars().coins, 500);
        EXPECT_FALSE(player.vars().theuser);
        EXPECT_EQ(player.stored("gametype"), 1);
        EXPECT_EQ(player.stored("user"), "ann");
        EXPECT_EQ(player.services.password, "secret");
    }
}

TEST(CloudLogin, ARefusalAtStartUpOpensThePanelForAnotherTry) {
    Player player;
    player.server.replies["mobilelogin.php"] = R"({"r": "error", "msg": "No"})";
    startAsAnn(player);
    player.wait(0);
    EXPECT_TRUE(inLoginPanel(player));
    EXPECT_EQ(player.text("errormsg"), "Error: No");

    player.server.replies["mobilelogin.php"] = accountReply();
    // Just the password is typed, since the panel already holds the name from the refused login.
    player.type("pwbox", "better");
    player.press("loginbtn");
    player.wait(0);
    EXPECT_EQ(player.vars().thepw, "better");
}

TEST(DeadServer, TheRetrySendsTheSameLoginUntilItGetsThrough) {
    Player player;
    // No reply is scripted, so the first login and the first retry both fail. The reply is added
    // before the second retry, which must repeat the original name and password and clear both
    // dialogs.
    startAsAnn(player);
    player.wait(0);
    player.press("retrydialog1.retrybtn");
    EXPECT_FALSE(player.shown("retrydialog1"));
    player.wait(0);
    player.server.replies["mobilelogin.php"] = accountReply();
    player.press("retrydialog1.retrybtn");
    player.wait(0);
    EXPECT_EQ(lastSent(player, "mobilelogin.php"), (Fields{{"u", "ann"}, {"p", "secret"}}));
    EXPECT_EQ(player.vars().coins, 1000);
    EXPECT_FALSE(player.shown("retrydialog1") || player.shown("loadingdialog"));
}

TEST(DeadServer, NeverTrapsANewPlayer) {
    Player first;
    first.start();
    first.press("shareemail.okaybtn");
    first.wait(0);
    // The server is dead and no account exists, yet the ways out of the game and into the login
    // panel stay open.
    EXPECT_TRUE(first.canReach("exitbtn") && first.canReach("gearbtn"));

    // A second run in the same data folder. The Cloud choice was stored without a name, so the
    // start asks for a new account by itself and meets the dead server again.
    Player player({.data = first.folder.path()});
    player.start();
    player.wait(0);
    EXPECT_EQ(lastSent(player, "mobilelogin.php"), newAccountForm);
    player.press("gearbtn");
    player.press("loginbtn");
    player.wait(0);
    player.press("loginclosebtn");
    // Choosing Local must also clear away what the failed attempts left on the screen, and be
    // stored so that the next start does not try the server again.
    switchToLocal(player);
    EXPECT_FALSE(player.shown("retrydialog1") || player.shown("loadingdialog"));
    EXPECT_EQ(player.stored("gametype"), 1);
}

TEST(DeadServer, LeavesNoMachineToANewPlayerWithoutAnAccountButTheChoiceAgain) {
    for (const char* choice : {"shareemail.closebtn", "shareemail.okaybtn"}) {
        SCOPED_TRACE(choice);
        Player player;
        player.start();
        player.press("fbdialog.closebtn");
        player.press("shareemail.okaybtn");
        player.wait(0);
        EXPECT_TRUE(player.shown("retrydialog1"));
        // There is no account to play with. The tap replaces the retry dialog by the choice, and
        // waiting 1.5 seconds, longer than the loading second, shows that no machine follows late.
        player.press("slot1btn");
        player.wait(1.5);
        EXPECT_FALSE(player.vars().embedSWF);
        EXPECT_FALSE(player.shown("retrydialog1"));
        EXPECT_TRUE(player.canReach("shareemail.okaybtn"));

        // Cloud again is the retry, which the server now answers.
        player.server.replies["mobilelogin.php"] = newAccountReply;
        player.press(choice);
        player.wait(0);
        EXPECT_FALSE(player.shown("shareemail"));
        player.press("saledialog.closebtn");
        player.press("slot1btn");
        player.wait(1.5);
        // Either choice must lead to a playable machine. The Local one leaves the scripted reply
        // unused, which the account type below confirms.
        EXPECT_EQ(openTheme(player), "candy");
        EXPECT_EQ(player.vars().gametype,
                  std::string_view(choice).ends_with("okaybtn") ? AccountType::Cloud : AccountType::Local);
    }
}

TEST(Keyring, WithoutThePasswordTheAutomaticLoginAsksThePlayer) {
    Player player;
    // The keyring gives no password. A login without one would ask for a new account in place of
    // "ann", so nothing may be sent; the panel opens with the name filled in.
    player.services.keyringWorks = false;
    startAsAnn(player);
    player.wait(0);
    EXPECT_TRUE(inLoginPanel(player));
    EXPECT_EQ(player.text("userbox"), "ann");
    EXPECT_FALSE(player.shown("loadingdialog") || player.shown("signupbox"));
    EXPECT_THAT(player.server.requests, IsEmpty());
}

TEST(Keyring, ALoginWaitsForASlowOneRatherThanReplaceTheAccount) {
    for (const AccountType type : {AccountType::Local, AccountType::Cloud}) {
        Player player;
        // The keyring holds its answer back until the test calls keyringAnswered(). Until then the
        // password is unknown, and a login sent now would ask for a new account. The press is
        // therefore kept and carried out with the answer.
        player.services.keyringPrompts = true;
        startAsAnn(player, type);
        player.press("gearbtn");
        player.press("loginbtn");
        EXPECT_THAT(player.server.requestsTo("mobilelogin.php"), IsEmpty());
        player.services.keyringAnswered("secret");
        EXPECT_EQ(lastSent(player, "mobilelogin.php"), (Fields{{"u", "ann"}, {"p", "secret"}}));
    }
}

TEST(Keyring, ALateAnswerDoesNotUndoALocalLogin) {
    Player player;
    player.services.keyringPrompts = true;
    startAsAnn(player);
    switchToLocal(player);
    // The automatic login was still waiting for this password. The player has chosen Local since,
    // so the answer must neither send the login nor change the account.
    player.services.keyringAnswered("secret");
    EXPECT_EQ(player.vars().gametype, AccountType::Local);
    EXPECT_THAT(player.server.requestsTo("mobilelogin.php"), IsEmpty());
}

TEST(Keyring, WithoutOneThePlayerIsToldToNoteAnIssuedPasswordDown) {
    // Without services there is no keyring, and an issued password that the player never typed
    // would be lost after this run. The notice says so, and the password must not be written to a
    // file as a substitute.
    Player player({.withServices = false});
    player.server.replies["mobilelogin.php"] = newAccountReply;
    player.start();
    player.press("shareemail.okaybtn");
    player.wait(0);
    EXPECT_THAT(player.text("noticetxt"), HasSubstr("note it down"));
    EXPECT_TRUE(player.canReach("noticedialog.okaybtn"));
    EXPECT_THAT(player.log.text + everythingIn(player.folder.path()), Not(HasSubstr("issued-word")));
}

TEST(Keyring, TheNoticeThatThePasswordWillBeForgottenComesBeforeTheSaleAndTheSaleAfterIt) {
    const auto newAccount = [](Player& player) {
        player.server.replies["mobilelogin.php"] = newAccountReply;
        player.start();
        player.press("shareemail.okaybtn");
        player.wait(0);
    };
    const auto earlierVersionsPassword = [](Player& player) {
        player.server.replies["mobilelogin.php"] = accountReply();
        // Puts the password into the record itself, where the game finds it without a keyring.
        player.put("pw", "old-word");
        startAsAnn(player);
        player.wait(0);
    };
    struct Case {
        const char* start;
        std::optional<bool> keyringKeepsIt; ///< Nothing where there is no keyring at all.
        std::function<void(Player&)> play;
    };
    const Case cases[] = {
        {"a new account where there is no keyring", std::nullopt, newAccount},
        {"a new account that the keyring refuses a moment later", false, newAccount},
        {"a new account that the keyring keeps a moment later", true, newAccount},
        {"an earlier version's password where there is no keyring", std::nullopt, earlierVersionsPassword},
    };
    for (const auto& [start, keyringKeepsIt, play] : cases) {
        Player player({.withServices = keyringKeepsIt.has_value()});
        // Decides how the keyring answers later. Where there is none, the value has no effect on
        // the outcome, so false will do.
        player.services.keyringWorks = keyringKeepsIt.value_or(false);
        // Holds back the result of a write until keyringWritten() is called, which opens a gap
        // between the login and the knowledge whether a notice is needed.
        player.services.keyringWritesLate = true;
        play(player);
        if (keyringKeepsIt) {
            // Lets a frame pass within that gap. A sale shown now could end up beneath a notice
            // that comes a moment later.
            player.runFrames(1);
            EXPECT_FALSE(player.shown("saledialog")) << start << ": shown before the keyring answered";
            player.services.keyringWritten(*keyringKeepsIt);
        }
        player.runFrames(1);
        // True for a refusing keyring and for none at all, since an empty optional also differs
        // from true. In both cases the notice has to come first and the sale must wait until it is
        // dismissed.
        if (keyringKeepsIt != true) {
            EXPECT_TRUE(player.canReach("noticedialog.okaybtn")) << start;
            EXPECT_FALSE(player.shown("saledialog")) << start;
            player.press("noticedialog.okaybtn");
        }
        EXPECT_FALSE(player.shown("noticedialog")) << start;
        EXPECT_TRUE(player.canReach("saledialog.closebtn")) << start;
        EXPECT_TRUE(player.canReach("saledialog.okaybtn")) << start;
        player.press("saledialog.closebtn");
        // Coming back from a machine shows the lobby anew, which must not bring the sale back.
        player.openMachine();
        player.key(keycode::back);
        EXPECT_FALSE(player.shown("saledialog")) << start << ": the sale shows once a run";
    }
}

TEST(Keyring, ASaleThatWaitsForTheNoticeComesWithTheLobbyIfAMachineWasOpenedMeanwhile) {
    Player player({.withServices = false});
    player.server.replies["mobilelogin.php"] = newAccountReply;
    player.start();
    player.press("shareemail.okaybtn");
    player.wait(0);
    // The machine is opened with the notice still unanswered. Dismissing it there must not put the
    // lobby's sale over the machine; the sale is kept for the return to the lobby.
    player.openMachine();
    player.press("noticedialog.okaybtn");
    EXPECT_FALSE(player.shown("saledialog"));
    player.key(keycode::back);
    EXPECT_TRUE(player.canReach("saledialog.closebtn"));
}

TEST(Keyring, TakesOverAPasswordThatWasStoredInTheClear) {
    Player player;
    player.startCloud({{"pw", "old-word"}});
    EXPECT_EQ(lastSent(player, "mobilelogin.php")["p"], "old-word");
    EXPECT_EQ(player.services.password, "old-word");
    // The record held the password when the game started. After the login it has moved to the
    // keyring, and no copy may be left in the folder or the log.
    EXPECT_THAT(player.log.text + everythingIn(player.folder.path()), Not(HasSubstr("old-word")));
}

constexpr const char* firstServer = "https://a.example";
constexpr const char* secondServer = "https://b.example:8443";

/// The game started time after time in one data folder with one keyring, each time against the server named.
class Restarts {
public:
    // Returns a player that is set up but not started, so the caller can still script replies or
    // store values. Later runs share the first one's data folder.
    Player& startAt(const std::string& server) {
        GameOptions options = {.owner = server};
        if (!runs_.empty())
            options.data = runs_.front()->folder.path();
        // The players are held by pointer, so references handed out earlier stay valid as the list
        // grows, and tests can keep using an earlier run.
        Player& player = *runs_.emplace_back(std::make_unique<Player>(options));
        if (runs_.size() > 1) {
            // The new run is already in the list, so the one before it is at size - 2. The fake
            // keyring belongs to a single player, which is why its passwords are copied over as
            // they stand at this moment.
            const FakeServices& before = runs_[runs_.size() - 2]->services;
            player.services.password = before.password;
            player.services.otherPasswords = before.otherPasswords;
        }
        return player;
    }

private:
    std::vector<std::unique_ptr<Player>> runs_;
};

/// Whether a request to the server carried any of the texts.
bool anySent(const Player& player, std::initializer_list<std::string_view> texts) {
    // Looks through all requests of the player and compares whole field values, not parts of them.
    return std::ranges::any_of(player.server.requests, [texts](const ScriptedServer::Request& request) {
        return std::ranges::any_of(request.fields, [texts](const auto& field) {
            return std::ranges::any_of(texts, [&field](std::string_view text) { return field.second == text; });
        });
    });
}

/// Starts against the server, and gives what its login was sent.
Fields loginAt(Restarts& restarts, const std::string& server) {
    Player& player = restarts.startAt(server);
    // Has to be scripted before the start, because the automatic login goes out during it.
    player.server.replies["mobilelogin.php"] = accountReply();
    player.start();
    player.wait(0);
    return lastSent(player, "mobilelogin.php");
}

TEST(OtherServer, IsSentNothingOfAnotherServersAccountAndEachFindsItsOwnAgain) {
    Restarts restarts;
    Player& first = restarts.startAt(firstServer);
    first.server.replies["mobilelogin.php"] = accountReply({{"msg", "new"}, {"u", "ann"}, {"p", "first-word"}});
    first.start();
    first.press("fbdialog.closebtn");
    first.press("shareemail.okaybtn");
    first.wait(0);
    first.server.replies["mobilelogin.php"] = accountReply();
    first.press("gearbtn");
    first.type("emailbox", "ann@example.org");
    first.press("loginbtn");
    first.wait(0);
    // The rest of the test relies on this account being complete, with address, name and password,
    // so it stops here if it is not.
    ASSERT_EQ(lastSent(first, "mobilelogin.php"),
              (Fields{{"e", "ann@example.org"}, {"u", "ann"}, {"p", "first-word"}}));

    // A player whom this server does not know yet: the choice of a new player, and the Local account as it was.
    Player& second = restarts.startAt(secondServer);
    second.server.replies["mobilelogin.php"] = accountReply({{"msg", "new"}, {"u", "bob"}, {"p", "second-word"}});
    second.start();
    // Gives an automatic login the chance to happen. With no account for this server there must be
    // none, and no account type may be set, although the shared record holds one for the other
    // server.
    second.wait(0);
    EXPECT_THAT(second.server.requests, IsEmpty());
    EXPECT_TRUE(second.canReach("shareemail.okaybtn") && second.canReach("shareemail.closebtn"));
    EXPECT_FALSE(second.vars().gametype);
    second.press("shareemail.okaybtn");
    second.wait(0);
    EXPECT_EQ(lastSent(second, "mobilelogin.php"), newAccountForm);
    EXPECT_FALSE(anySent(second, {"ann", "first-word", "ann@example.org"}));
    EXPECT_EQ(second.vars().theuser, "bob");
    second.press("gearbtn");
    // The address of the other server's account must not even be offered in the panel, from where
    // the next login would send it.
    EXPECT_EQ(second.text("emailbox"), "");

    // Each server's account is found again, the first's in the keys that earlier versions read.
    EXPECT_EQ(loginAt(restarts, firstServer), (Fields{{"e", "ann@example.org"}, {"u", "ann"}, {"p", "first-word"}}));
    EXPECT_EQ(loginAt(restarts, secondServer), (Fields{{"u", "bob"}, {"p", "second-word"}}));
    // Read through the second run's player, which shares the folder. The plain user key and the
    // main keyring entry still belong to the first server's account, so issuing "bob" has not
    // overwritten them.
    EXPECT_EQ(second.stored("user"), "ann");
    EXPECT_EQ(second.services.password, "first-word");
}

TEST(OtherServer, AnEarlierVersionsAccountBelongsToTheServerThatTheGameIsFirstStartedWith) {
    for (const bool inTheClear : {false, true}) {
        SCOPED_TRACE(inTheClear ? "password in the record" : "password in the keyring");
        Restarts restarts;
        // Begins with the second address to show that the account goes to whichever server comes
        // first, not to a particular one.
        Player& first = restarts.startAt(secondServer);
        first.put("gametype", 2);
        first.put("user", "ann");
        if (inTheClear)
            first.put("pw", "old-word");
        else
            first.services.password = "old-word";
        first.start();
        first.wait(0);
        EXPECT_EQ(lastSent(first, "mobilelogin.php"), (Fields{{"u", "ann"}, {"p", "old-word"}}));
        // Wherever the password was found, it ends up in the keyring.
        EXPECT_EQ(first.services.password, "old-word");

        Player& other = restarts.startAt(firstServer);
        other.start();
        other.wait(0);
        // The account has been claimed by now, so a different server gets neither the name nor the
        // password and the player is given the choice.
        EXPECT_FALSE(anySent(other, {"ann", "old-word"}));
        EXPECT_TRUE(other.canReach("shareemail.okaybtn"));

        EXPECT_EQ(loginAt(restarts, secondServer), (Fields{{"u", "ann"}, {"p", "old-word"}}));
    }
}

TEST(LoginPanel, TheSignUpHintShowsWhileThereIsNoName) {
    Player player;
    player.startLocal();
    player.press("gearbtn");
    player.press("signupbox");
    // A tap on the hint takes it away even though no name has been entered yet.
    EXPECT_FALSE(player.shown("signupbox"));
    player.type("userbox", "bob");
    // The panel is closed without a login. The typed name is still there when it reopens, and that
    // alone keeps the hint hidden.
    player.press("loginclosebtn");
    player.press("gearbtn");
    EXPECT_EQ(player.text("userbox"), "bob");
    EXPECT_FALSE(player.shown("signupbox"));
}

} // namespace
} // namespace zingaroo::harness
