/*
 * Builds the parts of the shell, joins them and starts them in a fixed order. The constructor only
 * creates the parts and leaves the start-up to the first frame script. From then on, application
 * events, machine choices and swipes reach the parts through the callbacks registered there. The
 * parts share one ShellContext, and through it the same variables, flags, screen and server
 * client.
 */
#include "shell/appshell.h"

#include "shell/device_keys.h"
#include "shell/first_run.h"
#include "shell/leaderboards.h"
#include "shell/save_notice.h"
#include "shell/social.h"

namespace zingaroo {

// Members are constructed from top to bottom and destroyed from bottom to top, so a part stands
// below those it is handed. Parts such as Ads keep references to their neighbours and two
// callbacks capture this, so the struct must stay where it was built: on the heap, in place.
struct appshell::Parts {
    const Device device;
    const Services services;
    const BuildSettings settings;
    GlobalVarContainer::Vars& vars;
    StopSource& stops;
    MainScreen screen;

    ShellFlags flags{};
    Lifetime lifetime{};
    Inventory inventory{device.store, device.log};
    ServerClient server{
        device.http, device.log, vars, {settings.serverUrl, settings.anonymousUser, settings.anonymousPassword}};
    PageViews pages{services.analytics};
    ShellContext shell{device, services, settings, vars, flags, screen, inventory, server, pages, lifetime};

    BonusNotice notice{shell};
    SaveNotice saveNotice{shell};
    Pause pause{shell, notice};
    Grants grants{shell};
    // Purchases and Ads need each other. Ads takes Purchases by reference, while Purchases reaches
    // ads through a callback that must not run before ads has been constructed.
    Purchases purchases{shell,
                        grants,
                        {.resolved = [this](const std::string& product,
                                            PurchaseResolution outcome) { ads.resolvePurchase(product, outcome); },
                         .userCancelled = [this] { pause.pausedialogclick(); }}};
    Ads ads{shell, grants, purchases};
    Lobby lobby{shell, ads, purchases};
    Launcher launcher{shell, {lobby, ads, grants, pause, purchases}, stops};
    ExitMenu exitMenu{shell, ads, purchases};
    ServerSettings serverSettings{shell};
    Leaderboards leaderboards{shell};
    StoredAccount account{shell};
    PasswordKeeper passwords{shell, account, lobby};
    LoginPanel loginPanel{shell, lobby};
    Social social{shell, loginPanel};
    Login login{shell, {loginPanel, account, passwords, serverSettings, grants}};
    FirstRun firstRun{shell, login, account};
    DeviceKeys keys{shell, {exitMenu, launcher, login, loginPanel, pause}};
};

// bag_ is declared before parts_ in the class, so its variables exist when the parts take a
// reference to them, and outlive the parts.
appshell::appshell(const Device& device, const Services& services, const BuildSettings& settings, StopSource& stops)
    : LibraryClip({device.stage, device.library}, "appshell"),
      parts_(new Parts{device, services, settings, bag_.vars, stops, MainScreen(*this)}) {
    addFrameScript(1, [this] { startUp(); });
}

// The pointer is cleared before the machine is removed, so that code running during the removal
// finds no open machine.
appshell::~appshell() {
    // An open machine refers to the parts, so it goes before them.
    if (bag_.vars.embedSWF)
        removeChild(*std::exchange(bag_.vars.embedSWF, nullptr));
}

void appshell::startUp() {
    Parts& parts = *parts_;
    GlobalVarContainer::Vars& vars = bag_.vars;
    const ScreenSize screenSize = parts.device.application.fullScreenSize();
    vars.fullScreenWidth = screenSize.width;
    vars.fullScreenHeight = screenSize.height;
    vars.plines3d = true;
    vars.plus = parts.settings.plus;

    // First, so that a save that fails at any later step is told of.
    parts.saveNotice.setUp();
    parts.pages.start(parts.settings.ANALYTICS_ID);
    // The parts that the handlers name exist since the constructor, though their own setUp may
    // still be ahead.
    listenToApplication();
    parts.purchases.onDeviceReady();
    startRatePrompt();
    vars.firstrun = true;
    parts.ads.create();

    parts.pause.setUp();
    parts.exitMenu.setUp();
    // While a login runs or a password is awaited, a choice goes on to the launcher even though no
    // game type is set.
    parts.lobby.setUp([&parts](int number) {
        // A machine plays for an account: without one, after a failed Cloud login, the player chooses again.
        if (!parts.vars.gametype && !parts.flags.logging_in && !parts.flags.awaitingPassword)
            parts.firstRun.askForAccount();
        else
            parts.launcher.launchGame(number);
    });
    onSwipe = [&parts](Swipe swipe) { parts.lobby.onSwipe(swipe); };
    parts.serverSettings.setUp();
    parts.leaderboards.setUp();
    parts.loginPanel.setUp();
    parts.login.setUp();
    parts.lobby.showLobby();

    parts.account.adopt();
    parts.passwords.setUp();
    parts.social.setUp();
    parts.firstRun.initCheck();
    stopAllClips();
}

void appshell::listenToApplication() {
    Parts& parts = *parts_;
    // The key handlers take the event by reference, since DeviceKeys sets consumed on it and a
    // copy would lose that.
    parts.device.application.listen({
        .activate = parts.lifetime.guard([&parts] { parts.pause.handleActivate(); }),
        .deactivate = parts.lifetime.guard([&parts] { parts.pause.handleDeactivate(); }),
        .invoke = parts.lifetime.guard([&parts] { parts.shell.log("invoked"); }),
        .keyDown = parts.lifetime.guard([&parts](KeyEvent& key) { parts.keys.handleKeysDown(key); }),
        .keyUp = parts.lifetime.guard([&parts](KeyEvent& key) { parts.keys.handleKeys(key); }),
        .close = parts.lifetime.guard([&parts] { parts.exitMenu.closeAsked(); }),
        .end = parts.lifetime.guard([&parts] { parts.launcher.endPlay(); }),
    });
}

void appshell::startRatePrompt() {
    // The service is optional; without it neither call is made.
    if (RatePrompt* prompt = parts_->services.ratePrompt) {
        prompt->configure({"", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                           "Don't ask again", 3, 0, 0, 1});
        prompt->reportLaunch();
    }
}

} // namespace zingaroo
