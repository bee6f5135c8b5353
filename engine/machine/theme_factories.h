/*
 * Gathers in one place the family names under which art and sounds are looked up, and the class
 * that each clip gets. The clip getters all run through make, which puts source_ in front of the
 * class's own arguments; art is the case where that class is the plain LibraryClip. The sound
 * getters ask the source's library instead. Nothing made here is kept between calls, so the caller
 * owns the result. Hosts and actions come in as arguments, which leaves the factories without any
 * tie to one machine.
 */
#pragma once

#include "bonus/bonusgamepickitemb.h"
#include "bonus/bonusgamepickitemc.h"
#include "bonus/enterbonusmclibrary.h"
#include "engine/machine/reels_holder.h"
#include "hud/hud.h"
#include "hud/info_page_rules.h"
#include "hud/leveldialogmc.h"
#include "hud/sound_mclibrary.h"
#include "hud/spin_delays.h"
#include "hud/win_dialog.h"
#include "paylines/pblinkmclibrary.h"
#include "runtime/display/stage.h"

namespace zingaroo {

/// Makes the clips and sounds of one theme, a new one on every call. A clip with behaviour is handed the few
/// operations that it needs of its machine.
class ThemeFactories {
public:
    using Action = std::function<void()>;

    explicit ThemeFactories(const ArtSource& source) : source_(source) {}

    // Art without behaviour.
    auto get_retrydialogmc() const { return art("retrydialogmc"); }
    // Nothing at compile time ties the string to the art, so a renamed family has to be changed
    // here by hand, and also where callers of prepare and foresee name families as strings.
    auto get_wrapper() const { return art("wrapper"); }
    auto get_freespinsoundmclibrary() const { return art("freespinsoundmclibrary"); }
    auto get_freespinsoundbonusgamlibrary() const { return art("freespinsoundbonusgamlibrary"); }
    auto get_backgroundDisplay() const { return art("backgroundDisplay"); }
    auto get_logo() const { return art("logo"); }
    auto get_tophud() const { return art("tophud"); }
    auto get_slotsbasejackpotmc() const { return art("slotsbasejackpotmc"); }
    auto get_buycoinsmc() const { return art("buycoinsmc"); }
    auto get_gohomemc() const { return art("gohomemc"); }
    auto get_levelmeter_mc() const { return art("levelmeter_mc"); }
    auto get_jackpotdialogmc() const { return art("jackpotdialogmc"); }
    auto get_buydialogmc() const { return art("buydialogmc"); }
    auto get_bigdropmc() const { return art("bigdropmc"); }
    auto get_pickItemDisplay() const { return art("pickItemDisplay"); }
    auto get_prizetext() const { return art("prizetext"); }
    auto get_noprizetext() const { return art("noprizetext"); }
    auto get_saledialogmc() const { return art("saledialogmc"); }
    auto get_boostdialogmc() const { return art("boostdialogmc"); }
    auto get_boosthudmc() const { return art("boosthudmc"); }
    auto get_leavedialogmc() const { return art("leavedialogmc"); }

    // Clips with behaviour.
    auto get_sound_mclibrary() const { return make<sound_mclibrary>(); }
    // auto keeps the concrete class in the return type, so the caller reaches that class's own
    // members without a cast.
    auto get_pblinkmclibrary(BlinkHost& host) const { return make<pblinkmclibrary>(host); }
    auto get_enterbonusmclibrary(BonusEntryHost& host) const { return make<enterbonusmclibrary>(host); }
    auto get_autospinlibrary(Action spinstart) const { return make<autospinlibrary>(std::move(spinstart)); }
    auto get_betmaxdelaylibrary(Action spinstart) const { return make<betmaxdelaylibrary>(std::move(spinstart)); }
    auto get_hud(hud::Source readOuts) const { return make<hud>(std::move(readOuts)); }
    auto get_hudsm(hud::Source readOuts) const { return make<hudsm>(std::move(readOuts)); }
    // The six win dialogs share one class and differ in the family that is handed on to it.
    auto get_windialogmc() const { return make<WinDialogClip>("windialogmc"); }
    auto get_windialog4mc() const { return make<WinDialogClip>("windialog4mc"); }
    auto get_windialog5mc() const { return make<WinDialogClip>("windialog5mc"); }
    auto get_megadialogmc() const { return make<WinDialogClip>("megadialogmc"); }
    auto get_bigwindialogmc() const { return make<WinDialogClip>("bigwindialogmc"); }
    auto get_gspindialogmc() const { return make<WinDialogClip>("gspindialogmc"); }
    // The level comes as a function and not as a number, so the clip can ask for it after it is
    // made.
    auto get_leveldialogmc(std::function<int()> level) const { return make<leveldialogmc>(std::move(level)); }

    auto get_reels_holder(ReelHost& host, Random& random, bool plines3d) const {
        return make<reels_holder>(host, random, plines3d);
    }
    auto get_info_page_rules(PayTable& pays, Action openCoinStore) const {
        return make<info_page_rules>(pays, std::move(openCoinStore));
    }
    // Makes bonusgamepickitemb, although the getter's name has no b; bonusgamepickitemc has a
    // getter of its own.
    auto get_bonusgamepickitem(BonusGameHost& host, Random& random) const {
        return make<bonusgamepickitemb>(host, random);
    }
    auto get_bonusgamepickitemc(BonusGameHost& host, Random& random) const {
        return make<bonusgamepickitemc>(host, random);
    }

    /// The plain art of a family, without its behaviour: while it is held, the clips made later of the same family
    /// find their drawings made.
    std::shared_ptr<Clip> prepare(std::string_view family) const { return art(family); }

    /// The plain art of these families, as `prepare` makes it, which the stage rasterises while it is held: the
    /// clips made later of the same families, as `within` will hold them, find their drawings rasterised.
    std::vector<std::shared_ptr<Clip>> foresee(std::initializer_list<std::string_view> families,
                                               const Container& within) const {
        // Holds one clip for each name, in the given order: two names give two clips, a repeated
        // name gives a clip each time, and an empty list gives an empty vector.
        std::vector<std::shared_ptr<Clip>> foreseen;
        for (const std::string_view family : families) {
            foreseen.push_back(art(family));
            // The clip is already in the vector here, and the factories keep no pointer to it, so
            // the caller has to hold the result for as long as the drawings are wanted.
            source_.stage.foresee(foreseen.back(), within);
        }
        return foreseen;
    }

    // Sounds.
    Sound get_gomusic() const { return sound("gomusic"); }
    Sound get_buildtowin() const { return sound("buildtowin"); }
    Sound get_levelupsnd() const { return sound("levelupsnd"); }
    Sound get_goscatter() const { return sound("goscatter"); }
    Sound get_gowild() const { return sound("gowild"); }
    Sound get_gowildb() const { return sound("gowildb"); }
    Sound get_gospins() const { return sound("gospins"); }
    Sound get_gojackpot() const { return sound("gojackpot"); }
    Sound get_spinstartbump() const { return sound("spinstartbump"); }
    // The only sound getter whose name differs from its family, which is "stop".
    Sound get_stoptwo() const { return sound("stop"); }

private:
    template <class Class, class... Arguments>
    std::shared_ptr<Class> make(Arguments&&... arguments) const {
        // Forwarding keeps an lvalue such as a host a reference, so the constructor receives the
        // caller's own object, while an action passed with std::move is moved on and not copied.
        return std::make_shared<Class>(source_, std::forward<Arguments>(arguments)...);
    }

    // No function for nested classes is passed here, unlike in reels_holder, which hands
    // LibraryClip one as a third argument.
    std::shared_ptr<Clip> art(std::string_view family) const { return make<LibraryClip>(family); }
    // The theme goes along with the family, so one family name can stand for a different sound in
    // each theme.
    Sound sound(std::string_view family) const { return source_.library.sound(family, source_.theme); }

    ArtSource source_;
};

} // namespace zingaroo
