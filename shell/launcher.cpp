#include "shell/launcher.h"

#include "shell/exit_menu.h"
#include "shell/save_notice.h"

namespace zingaroo {
namespace {

constexpr double loadingSeconds = 1;

} // namespace

Launcher::Launcher(const ShellContext& shell, const Collaborators& parts, StopSource& stops)
    : shell_(shell),
      parts_(parts), machineContext_{shell.device, shell.vars, shell.inventory, shell.server, stops, *this},
      setUp_(shell.device.stage.scheduler()) {}

void Launcher::launchGame(int number) {
    // A machine is tied to the account that it finds at its set-up, which a login under way is about to change.
    if (shell_.vars.gametype && !shell_.vars.embedSWF && !shell_.flags.logging_in && !shell_.flags.awaitingPassword)
        playGame(number);
}

void Launcher::playGame(int number) {
    gcset(0.75);
    shell_.screen.get("loadingdialog").get<TextField>("loadtxt").setText("Loading...");
    shell_.screen.showOnTop("loadingdialog");

    shell_.vars.embedSWF = makeMachine(number, machineContext_);
    // "Loading..." shows for long enough to rasterise most of what the machine will show.
    shell_.vars.embedSWF->foresee(shell_.screen.container());
    shell_.flags.machineLoading = true;
    setUp_.schedule(loadingSeconds, [this] { setupEmbedSWF(); });
    shell_.pages.log("/mobile/play/" + std::string(themeTexts(number).name));
}

void Launcher::setupEmbedSWF() {
    slotmachine& machine = shell_.screen.container().addChild(shell_.vars.embedSWF);
    machine.setName("embedSWF");
    machine.onSwipe = [this](Swipe swipe) { onSwipeGame(swipe); };
    parts_.lobby.hideLobby();
    shell_.flags.gamelevel = ScreenState::Machine;
    placeSaveNotice(shell_);
    placeExitDialog(shell_);

    machine.onFrame3();
    machine.onFrame4();
    machine.onFrame5();
    shell_.screen.setVisible("loadingdialog", false);
    shell_.screen.raise(MainScreen::Dialogs::OfApp);

    shell_.flags.machineLoading = false;
    parts_.grants.deliverHeld();
    parts_.pause.machineOpened();
}

void Launcher::onSwipeGame(Swipe swipe) {
    const int unlocked = convertLevel(shell_.vars.levelOrFirst());
    const int currgame = shell_.vars.embedSWF->theme.slotid;
    int target = 0;
    if (swipe == Swipe::Down)
        shell_.vars.embedSWF->swipeSpin();
    else if (swipe == Swipe::Right && unlocked > 1)
        target = currgame > 1 ? currgame - 1 : unlocked;
    else if (swipe == Swipe::Left && unlocked > 1)
        target = currgame < unlocked ? currgame + 1 : 1;
    if (target > 0)
        shell_.vars.embedSWF->closeUnlessInBonus([this, target] { switchTo(target); });
}

void Launcher::leaveMachine() {
    slotmachine& machine = *shell_.vars.embedSWF;
    if (machine.answerStay())
        return;
    machine.closeUnlessInBonus([this] {
        shell_.vars.embedSWF->cleanUpSlot();
        closeSlot();
    });
}

void Launcher::gotoGame(int number, bool convert) {
    // The level dialog's offer takes the player away from no bonus, not even one that the spin under way wins: the
    // machine offers itself again once that is over.
    if (shell_.vars.embedSWF->landSpinToClose())
        switchTo(convert ? convertLevel(number) : number);
}

void Launcher::switchTo(int number) {
    shell_.vars.embedSWF->cleanUpSlot();
    freeSlot();
    playGame(number);
}

void Launcher::endPlay() {
    // What a bonus under way has shown as won is kept, as LEAVE keeps it; the rest of it is lost.
    if (shell_.vars.embedSWF)
        shell_.vars.embedSWF->keepWhatIsWon();
}

void Launcher::closeSlot() {
    freeSlot();
    parts_.lobby.showLobby();
}

void Launcher::accountChanged() {
    // A machine open meanwhile takes the account from the server itself.
    if (!shell_.vars.embedSWF)
        parts_.lobby.showAccount();
}

void Launcher::freeSlot() {
    shell_.screen.container().removeChild(*std::exchange(shell_.vars.embedSWF, nullptr));
    placeSaveNotice(shell_);
    placeExitDialog(shell_);
    gcset(0.25);
}

void Launcher::levelUp(int level) {
    parts_.ads.levelupMenuShim();
    shell_.pages.log(numbered("/mobile/levelup/", level, "/") + std::to_string(shell_.vars.coins.value_or(0)));
}

} // namespace zingaroo
