#include "engine/machine/level_display.h"

namespace zingaroo {

void LevelDisplay::setUp() {
    display_.leveldialog->get("okaybtn").onTap = [this] { lvlokaybtnclick(); };
    display_.closeOnTap(display_.leveldialog, "playnow", [this] { lvlplaynowclick(); });
    display_.closeOnTap(display_.leveldialog, "closebtn");
    updateMeter();
}

void LevelDisplay::updateMeter() {
    const GlobalVarContainer::Vars& vars = context_.vars;
    if (!vars.xp)
        return;
    display_.levelmeter->gotoAndStop(levelMeterFrame(*vars.xp, vars.currlevel.value_or(0), vars.nextlevel.value_or(0)));
    display_.levelmeter->get<TextField>("startext").setNumber(vars.levelOrFirst());
}

void LevelDisplay::celebrate(int level) {
    sound_.play(display_.factories.get_levelupsnd());
    if (level <= 9)
        leveluptext = "You have unlocked a higher bet and more lines!";
    else if (level <= 100)
        leveluptext = "You have unlocked a higher bet!";
    offerWaits_ = false;
    display_.setVisible(display_.leveldialog, true);
    display_.leveldialog->showLevelUp(level, leveluptext);
    winShow_.playCoinDrop();
}

void LevelDisplay::lvlokaybtnclick() {
    const int level = context_.vars.levelOrFirst();
    // PLAY NOW! would throw away the level-up's match game, so that offer waits until the game is played and paid.
    const bool offersPlayNow = announcesMachine(level) && level <= leveldialogmc::lastLevelWithOffer;
    if (announcesMachine(level) && !(offersPlayNow && bonusUnderWay_())) {
        offerMachine();
    } else {
        display_.setVisible(display_.leveldialog, false);
        offerWaits_ = offersPlayNow;
    }
    context_._parent.levelUp(level);
}

void LevelDisplay::offerWaitingMachine() {
    if (!offerWaits_ || bonusUnderWay_())
        return;
    offerWaits_ = false;
    display_.setVisible(display_.leveldialog, true);
    offerMachine();
}

void LevelDisplay::offerMachine() {
    sound_.play(display_.factories.get_levelupsnd());
    display_.leveldialog->showUnlockedMachine();
}

void LevelDisplay::lvlplaynowclick() {
    const int level = context_.vars.levelOrFirst();
    if (!announcesMachine(level))
        return;
    // Should the spin under way win a bonus, the machine stays for it, and offers the new one again once it is over.
    // Otherwise the machine is gone after this call.
    offerWaits_ = true;
    context_._parent.gotoGame(level, true);
}

} // namespace zingaroo
