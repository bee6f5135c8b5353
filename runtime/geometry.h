#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zingaroo {

/// A position in stage units, y growing downward.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 && height <= 0; }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    /// Larger by `margin` on every side; a negative margin shrinks it.
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    Rect united(const Rect& other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
};

/// An affine map: (x, y) goes to (a x + c y + dx, b x + d y + dy).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, dx = 0, dy = 0;

    bool operator==(const Transform&) const = default;

    Point map(Point point) const { return {a * point.x + c * point.y + dx, b * point.x + d * point.y + dy}; }

    /// The smallest upright rectangle around the mapped one.
    Rect map(const Rect& rect) const {
        const Point middle = map(rect.centre());
        const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
        const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    /// This map followed by `outer`.
    Transform then(const Transform& outer) const {
        const Point origin = outer.map(Point{dx, dy});
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                origin.x,
                origin.y};
    }

    /// The point that maps to `point`. A map that flattens the plane gives coordinates that no rectangle contains.
    Point unmap(Point point) const {
        const double determinant = a * d - b * c;
        if (determinant == 0)
            return {INFINITY, INFINITY};
        const double x = point.x - dx;
        const double y = point.y - dy;
        return {(d * x - c * y) / determinant, (a * y - b * x) / determinant};
    }
};

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

} // namespace zingaroo
