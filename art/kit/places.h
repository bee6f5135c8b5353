#pragma once

#include "runtime/geometry.h"

// The arithmetic of laying out a screen.

namespace zingaroo::art {

inline constexpr Rect wholeStage{0, 0, 800, 600};

/// The rectangle of that size around a point.
constexpr Rect centred(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

constexpr Rect moved(const Rect& rect, double right, double down) {
    return {rect.x + right, rect.y + down, rect.width, rect.height};
}

/// Smaller by `across` on the left and the right, and by `down` at the top and the bottom.
constexpr Rect inset(const Rect& rect, double across, double down) {
    return {rect.x + across, rect.y + down, rect.width - 2 * across, rect.height - 2 * down};
}

/// The same size at the origin.
constexpr Rect sizeOf(const Rect& rect) {
    return {0, 0, rect.width, rect.height};
}

/// The `index`th (from 0) of `count` equal columns of `rect` that lie `gap` apart.
constexpr Rect columnOf(const Rect& rect, int index, int count, double gap) {
    const double width = (rect.width - gap * (count - 1)) / count;
    return {rect.x + index * (width + gap), rect.y, width, rect.height};
}

/// The same for rows.
constexpr Rect rowOf(const Rect& rect, int index, int count, double gap) {
    const double height = (rect.height - gap * (count - 1)) / count;
    return {rect.x, rect.y + index * (height + gap), rect.width, height};
}

/// The same for a grid, counted row by row.
constexpr Rect cellOf(const Rect& rect, int index, int columns, int rows, double gap) {
    return columnOf(rowOf(rect, index / columns, rows, gap), index % columns, columns, gap);
}

} // namespace zingaroo::art
