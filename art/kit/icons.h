#pragma once

#include "art/kit/parts.h"

namespace zingaroo::art {

enum class Icon {
    None,
    Plus,
    Minus,
    Close,
    Left,
    Right,
    Play,
    Home,
    SoundOn,
    SoundOff,
    Gear,
    Power,
    Eye,
    Person,
    Clock
};

/// A plain sign in one colour with an edge, fitted into `rect`.
Shape& addIcon(const Studio& studio, Container& parent, Icon icon, const Rect& rect, Rgb color = white,
               Rgb edge = black);

} // namespace zingaroo::art
