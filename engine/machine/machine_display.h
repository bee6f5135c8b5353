#pragma once

#include "engine/machine/theme_factories.h"
#include "engine/rules/win_dialog_choice.h"
#include "runtime/time/timers.h"

#include <span>
#include <string_view>

namespace zingaroo {

/// The clips of one machine and their layers. Each clip is named after the field that holds it; all are null until
/// `build`, and those of the other HUD variant stay so.
class MachineDisplay final : public BlinkHost {
public:
    /// What the clips with behaviour need of the machine.
    struct Hosts {
        ReelHost& reels;
        BonusEntryHost& bonusEntry;
        std::function<void()> spinstart;
        hud::Source hudReadOuts;
        std::function<int()> level;
        PayTable& pays;
        Random& random;
        bool plines3d;
    };

    MachineDisplay(Container& machine, const ArtSource& source, bool largeHud)
        : factories(source), complexHud(largeHud), machine_(machine),
          preparing_(source.stage.scheduler(), [this] { prepareNext(); }) {}

    /// While the machine waits to be set up, until `build`: has the art of its first picture rasterised, as
    /// `within` will show it, and the sale's dialog with each of those texts; and makes the drawings of its other
    /// clips, a family in each frame.
    void foresee(const Container& within, std::span<const std::string_view> saleTexts);
    /// The machine must be on the display, since the reels set themselves up as they arrive there.
    void build(const Hosts& hosts);
    /// Takes every clip off the machine.
    void tearDown();

    /// Adds a dialog on top of the machine unless it is there already, or removes it.
    void setVisible(const std::shared_ptr<Clip>& dialog, bool show) { machine_.setVisible(dialog, show); }
    /// Makes a tap on the dialog's control close the dialog, and then do `andThen`.
    void closeOnTap(const std::shared_ptr<Clip>& dialog, std::string_view control, std::function<void()> andThen = {});

    /// Whether the retry dialog or the question "Bonus Under Way" is open, beneath which no spin starts, by hand or by
    /// itself: a Cloud account's spin would count nowhere while its reports fail, and free spins would go on unseen
    /// while the player is asked whether to give them up. The stores and offers hold nothing: play goes on beside them.
    bool holdsPlay() const;
    /// Closes the coin store, the boost store and the sale dialog.
    void closeStores();

    // What lies in different places with the large and the small HUD.
    Clip& muteMc() const;
    Container& storeBar() const;
    TextField& creditsText() const;
    TextField& jackpotText() const;
    /// The store bar with the large HUD, and the whole top bar with the small one.
    Clip& bar() const { return complexHud ? *buycoins : *tophudmc; }

    WinDialogClip& winDialog(WinDialog which) const { return *winDialogs.at(static_cast<std::size_t>(which)); }
    reelmc& reel(int number) const { return selected_reels_holder->reel(number); }

    paylines_container_runtime& paylines_container() const override {
        return selected_reels_holder->paylines_container;
    }
    void setSymbolAnimOn(int reelNumber, char row, bool on) override;
    bool isClosing() const override { return isClosing_; }

    const ThemeFactories factories;
    /// True for the large HUD, false for the small one with its top bar.
    const bool complexHud;

    // In the wrapper, from the bottom.
    std::shared_ptr<Clip> mcWrapper;
    std::shared_ptr<sound_mclibrary> sound_mc;
    std::shared_ptr<Clip> freespinsound;
    std::shared_ptr<Clip> bonusgamemusic;
    std::shared_ptr<pblinkmclibrary> pblinkmc;
    std::shared_ptr<enterbonusmclibrary> enterbonus;
    std::shared_ptr<autospinlibrary> autospin;
    std::shared_ptr<betmaxdelaylibrary> betmaxdelay;
    std::shared_ptr<Clip> selectedBackground;
    std::shared_ptr<Clip> selectedLogo;
    std::shared_ptr<reels_holder> selected_reels_holder;
    /// What the main screen shows over a machine: above the reels, beneath every screen and dialog of the machine.
    /// It is there from the start, so that a notice may be put in it before `build`.
    const std::shared_ptr<Container> notices = std::make_shared<Container>();
    std::shared_ptr<hud> selectableHudOptions;
    std::shared_ptr<info_page_rules> selected_info_page_rules;

    // In the reels holder; with the small HUD the home button is in the top bar.
    std::shared_ptr<Clip> proscoremc; ///< The jackpot meter.
    std::shared_ptr<Clip> gohome;
    std::shared_ptr<Clip> levelmeter;

    // On the machine, above the wrapper.
    std::shared_ptr<Clip> buycoins; ///< The store bar.
    std::shared_ptr<Clip> tophudmc;
    std::array<std::shared_ptr<WinDialogClip>, 6> winDialogs; ///< In the order of `WinDialog`.
    std::shared_ptr<Clip> coindrop;

    // Off the display until they are needed.
    std::shared_ptr<Clip> retry_dialog;
    std::shared_ptr<leveldialogmc> leveldialog;
    std::shared_ptr<Clip> jackpotdialog;
    std::shared_ptr<Clip> buydialog;   ///< The coin store.
    std::shared_ptr<Clip> boostHud;    ///< The boost panel.
    std::shared_ptr<Clip> boostdialog; ///< The boost store.
    std::shared_ptr<Clip> saledialog;
    std::shared_ptr<Clip> leavedialog; ///< Asks whether to leave a bonus under way.

private:
    void buildTimingClips(const Hosts& hosts);
    void buildReelsAndHud(const Hosts& hosts);
    void buildDialogs(const Hosts& hosts);
    void prepareNext();

    Container& machine_;
    std::vector<std::shared_ptr<Clip>> foreseen_;
    /// The families whose drawings are still to be made ahead of `build`, the next last.
    std::vector<std::string_view> unprepared_;
    FrameCallback preparing_;
    bool isClosing_ = false;
};

} // namespace zingaroo
