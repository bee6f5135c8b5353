/*
 * Draws the machine chooser from the shell's shared variables and flags, and decides when the sale
 * dialog may appear. `setUp` must run first, since it wires the taps and hides what `showLobby`
 * later shows. Showing, page turns and account updates then act on the same named screen elements,
 * hidden ones included. `offerSale` is tried from `showLobby` and when a hold ends, so its
 * conditions stand in one place.
 */
#include "shell/lobby.h"

#include "runtime/display/shape.h"

namespace zingaroo {
namespace {

constexpr int tilesPerPage = 8;
constexpr int lockedFrame = 1;
// The frame a tile stands on is also its lock: `unlockLevels` sets it, and the tap handler in
// `setUp` launches on this frame alone.
constexpr int unlockedFrame = 2;
constexpr int salePackCode = 12;

std::string tileName(int machine) {
    return numbered("slot", machine, "btn");
}

} // namespace

void Lobby::setUp(const std::function<void(int)>& launchGame) {
    MainScreen& screen = shell_.screen;
    hideLobby();
    for (int machine = 1; machine <= machineCount; ++machine) {
        Clip& tile = screen.get<Clip>(tileName(machine));
        tile.handCursor = true;
        // The frame is read at the tap, not here, so a tile that is unlocked by a later login
        // needs no new handler.
        tile.onTap = [&tile, machine, launchGame] {
            if (tile.currentFrame() == unlockedFrame)
                launchGame(machine);
        };
    }
    screen.onTap("left", [this] { turnTo(1); });
    screen.onTap("right", [this] { turnTo(2); });
    setUpOffers();
    requestBanner();
}

void Lobby::setUpOffers() {
    MainScreen& screen = shell_.screen;
    screen.setVisible("upgradedialog", false);
    screen.onTap("upgradebtn", [this] {
        shell_.screen.showOnTop("upgradedialog");
        shell_.pages.log("/mobile/upgrade/dialog");
    });
    screen.closeOnTap("upgradedialog", "closebtn");
    screen.closeOnTap("upgradedialog", "okaybtn", [this] {
        shell_.openLink(shell_.settings.paidEditionUrl);
        shell_.pages.log("/mobile/upgrade/click");
    });

    screen.setVisible("saledialog", false);
    screen.closeOnTap("saledialog", "closebtn");
    screen.closeOnTap("saledialog", "okaybtn", [this] { purchases_.buyCoins(salePackCode); });
}

void Lobby::requestBanner() {
    if (BannerLoader* bannerLoader = shell_.services.bannerLoader) {
        bannerLoader->load(shell_.settings.bannerUrl, shell_.lifetime.guard([this](const auto& picture) {
            if (picture)
                showBanner(picture);
        }));
    }
}

void Lobby::showBanner(std::shared_ptr<const Drawing> picture) {
    Container& holder = shell_.screen.get("bannerHolder");
    // Measured before the picture becomes a child, whose own size would otherwise count in the
    // holder's bounds.
    const Rect area = holder.localBounds(Strokes::Included);
    const Rect size = picture->bounds;
    // The smaller ratio fits the whole picture without distortion: 600 by 100 in an area of 300 by
    // 80 gives min(0.5, 0.8) = 0.5, so it is drawn 300 by 50.
    const double scale = std::min(area.width / size.width, area.height / size.height);

    Shape& banner = holder.addChild(std::make_shared<Shape>(std::move(picture)));
    banner.setName("banner");
    banner.setScale(scale, scale);
    // Aligns the two centres, as the bounds of neither need start at zero.
    banner.setPosition({area.centre().x - size.centre().x * scale, area.centre().y - size.centre().y * scale});
}

void Lobby::showLobby() {
    shell_.device.stage.quality = Quality::High;
    setShown(true);
    showAccount();
    // Must precede `offerSale`, which offers nothing unless the lobby is the current screen.
    shell_.flags.gamelevel = ScreenState::Lobby;

    offerSale();
    shell_.screen.raise(MainScreen::Dialogs::OfLobby);
    // The showing at start-up comes before any login, and asks for no advertisement.
    if (std::exchange(shell_.vars.firstmenu, true))
        ads_.mainMenuShim();
}

void Lobby::holdSale(bool held) {
    saleHeld_ = held;
    // A sale that is taken away unanswered becomes owed again. One the player has already closed
    // is not shown here, so `saleOnce` stays set and it does not return.
    if (held && shell_.screen.isShown("saledialog")) {
        shell_.screen.setVisible("saledialog", false);
        saleOnce = false;
    }
    if (!held)
        offerSale();
}

void Lobby::offerSale() {
    const ShellFlags& flags = shell_.flags;
    if (flags.logged_in && !saleOnce && !saleHeld_ && flags.gamelevel == ScreenState::Lobby && !flags.machineLoading) {
        saleOnce = true;
        shell_.screen.showOnTop("saledialog");
    }
}

void Lobby::hideLobby() {
    setShown(false);
    shell_.screen.setVisible("trndialog", false);
}

void Lobby::setShown(bool show) {
    MainScreen& screen = shell_.screen;
    // Newly shown elements land on top, so the background goes first, then the tiles, then the
    // controls.
    for (const char* name : {"bg", "bevel", "logo"})
        screen.setVisible(name, show);
    showTiles(show);
    for (const char* name : {"levelmeter", "right", "left", "gearbtn", "account", "exitbtn", "creditsbtn"})
        screen.setVisible(name, show);
    screen.setVisible("upgradebtn", show && !shell_.vars.plus);
    screen.setVisible("bannerHolder", show);
    screen.setVisible("gotourney", show);
}

void Lobby::showTiles(bool show) {
    // Page by integer division: machine 8 gives 7 / 8 + 1 = 1, machine 9 gives 8 / 8 + 1 = 2.
    // Tiles of the other page are hidden by the same pass.
    for (int machine = 1; machine <= machineCount; ++machine)
        shell_.screen.setVisible(tileName(machine), show && (machine - 1) / tilesPerPage + 1 == lobbypage);
}

void Lobby::onSwipe(Swipe swipe) {
    if (shell_.flags.gamelevel != ScreenState::Lobby || shell_.flags.machineLoading ||
        shell_.screen.isShown("trndialog"))
        return;
    if (swipe == Swipe::Right)
        turnTo(1);
    else if (swipe == Swipe::Left)
        turnTo(2);
}

void Lobby::turnTo(int page) {
    lobbypage = page;
    showTiles(true);
    // The tiles just shown lie over any open dialog until the dialogs are lifted again.
    shell_.screen.raise(MainScreen::Dialogs::OfLobby);
}

void Lobby::showAccount() {
    const GlobalVarContainer::Vars& vars = shell_.vars;
    // Level 7 gives 7 / 3 + 1 = 3, which unlocks machines 1 to 3.
    unlockLevels(convertLevel(vars.levelOrFirst()));
    // Without a known xp the meter keeps what it showed before, and likewise the balance without
    // known coins.
    if (vars.xp) {
        Clip& meter = shell_.screen.get<Clip>("levelmeter");
        meter.gotoAndStop(levelMeterFrame(*vars.xp, vars.currlevel.value_or(0), vars.nextlevel.value_or(0)));
        meter.get<TextField>("startext").setNumber(*vars.xp == 0 ? 1 : vars.levelOrFirst());
    }
    if (vars.coins)
        shell_.screen.get("creditsbtn").get<TextField>("txtcredits").setNumber(*vars.coins);
}

void Lobby::unlockLevels(int count) {
    for (int machine = 1; machine <= machineCount; ++machine)
        shell_.screen.get<Clip>(tileName(machine)).gotoAndStop(machine <= count ? unlockedFrame : lockedFrame);
}

} // namespace zingaroo
