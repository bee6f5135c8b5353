/*
 * Serves the game's clips and sounds by family name and theme number. To fill a clip, it finds the
 * family and has it draw with a studio that carries the stage, the theme, the shared drawings and
 * this library, through which the family can create further clips and sounds.
 */
#include "art/art_library.h"

#include "art/studio.h"

#include <stdexcept>

namespace zingaroo::art {
namespace {

std::string recordingOf(const Theme& theme, std::string_view recording) {
    return theme.name + "/" + std::string(recording) + ".wav";
}

// Searches the four tables in this order, so the first match wins. The reference outlives the
// loop, so the tables must keep their families alive.
const Family& familyOf(std::string_view name) {
    for (const auto families : {timingFamilies(), machineFamilies(), dialogFamilies(), shellFamilies()}) {
        if (const auto family = std::ranges::find(families, name, &Family::name); family != families.end())
            return *family;
    }
    throw std::logic_error("the library has no family " + std::string(name));
}

} // namespace

std::shared_ptr<Clip> Studio::instance(std::string_view family) const {
    // The caller's own class for a family comes first; without one, a library clip of the same
    // theme stands in.
    if (auto own = nested ? nested(family) : nullptr)
        return own;
    return std::make_shared<LibraryClip>(ArtSource{stage, library, theme.number}, family, nested);
}

Sound Studio::sound(std::string name, std::string_view recording) const {
    return {std::move(name), recordingOf(theme, recording)};
}

void ArtLibrary::fill(Clip& clip, std::string_view family, int theme, const NestedClasses& nested) const {
    familyOf(family).draw({clip.stage(), themeOf(theme), drawings_, *this, nested}, clip);
}

Sound ArtLibrary::sound(std::string_view family, int theme) const {
    // The reel-stop sound alone carries its number on the first machine too.
    std::string name = family == "stop" ? numbered(family, theme) : libraryNameOf(family, theme);
    return {std::move(name), recordingOf(themeOf(theme), family)};
}

} // namespace zingaroo::art
