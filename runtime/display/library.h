#pragma once

#include "runtime/display/clip.h"

namespace zingaroo {

/// The theme number of the art that belongs to no machine.
inline constexpr int sharedTheme = 0;

/// The name of a family's copy for one theme: "hud" for machine 1 and for shared art, "hud16" for machine 16.
inline std::string libraryNameOf(std::string_view family, int theme) {
    return theme > 1 ? numbered(family, theme) : std::string(family);
}

/// Makes the game's own class for a family that lies inside another's art, or gives null to leave it plain art.
using NestedClasses = std::function<std::shared_ptr<Clip>(std::string_view family)>;

/// Everything that is drawn or composed rather than programmed, by family name and theme number.
/// Asking for a family that it lacks throws `std::logic_error`.
class Library {
public:
    virtual ~Library() = default;

    /// Gives an empty clip the family's named children, frames, labels and sounds.
    virtual void fill(Clip& clip, std::string_view family, int theme, const NestedClasses& nested) const = 0;
    virtual Sound sound(std::string_view family, int theme) const = 0;
};

/// Where the clips of one theme come from.
struct ArtSource {
    Stage& stage;
    const Library& library;
    int theme = sharedTheme;
};

/// A clip filled from the library: plain art as it stands, or the base of the class that gives a family behaviour.
class LibraryClip : public Clip {
public:
    LibraryClip(const ArtSource& source, std::string_view family, const NestedClasses& nested = {})
        : Clip(source.stage) {
        setLibraryName(libraryNameOf(family, source.theme));
        setName(libraryName());
        source.library.fill(*this, family, source.theme, nested);
    }
};

} // namespace zingaroo
