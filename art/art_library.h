#pragma once

#include "art/drawings.h"
#include "runtime/display/library.h"

namespace zingaroo::art {

/// The look and sound of the whole game.
class ArtLibrary final : public Library {
public:
    void fill(Clip& clip, std::string_view family, int theme, const NestedClasses& nested) const override;
    Sound sound(std::string_view family, int theme) const override;

private:
    mutable Drawings drawings_;
};

} // namespace zingaroo::art
