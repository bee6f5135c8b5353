#pragma once

#include "art/drawings.h"
#include "art/theme.h"
#include "runtime/display/library.h"

#include <span>

namespace zingaroo::art {

/// All that the code which draws a family has to hand.
struct Studio {
    Stage& stage;
    const Theme& theme;
    Drawings& drawings;
    const Library& library;
    const NestedClasses& nested;

    /// An instance of another family of this theme: the game's own class where it has one, or else plain art.
    std::shared_ptr<Clip> instance(std::string_view family) const;

    /// The theme's recording of that name, known to the game as `name`.
    Sound sound(std::string name, std::string_view recording) const;
};

/// A family of clips and the code that draws it.
struct Family {
    std::string_view name;
    void (*draw)(const Studio& studio, Clip& clip);
};

/// The clips of a machine that show nothing and serve by their timelines and sounds.
std::span<const Family> timingFamilies();
/// Everything that a machine shows.
std::span<const Family> machineFamilies();
/// The dialogs and stores of a machine.
std::span<const Family> dialogFamilies();
/// The main screen and what else belongs to no machine.
std::span<const Family> shellFamilies();

} // namespace zingaroo::art
