/*
 * Collects shapes as plain values and turns them into SVG text on request. The shape methods end
 * in `add`, which appends the values' bytes to `record_` and the element to `elements_`, so the
 * two stay in step. `circle`, `edgedPath` and `softBox` are composed of simpler shapes and are
 * recorded as those. `elements` leads one `Writer` over the list from first to last, so a later
 * shape lies over an earlier one. The values in the SVG are written by the `appendSvg` overloads,
 * which `svgAppend` calls for the gaps in a pattern.
 */
#include "art/kit/canvas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

namespace zingaroo::art {
namespace {

// From 100 000 on, a number with trailing zeros is shorter with an exponent; it and what is no number are written by
// the general formatter.
constexpr double largestFixedThousandths = 100'000'000;
constexpr std::array<int, 3> powersOfTen = {1, 10, 100};

/// The point at `turns` of a full circle, clockwise from the top.
Point around(Point centre, double radius, double turns) {
    const double angle = 2 * std::numbers::pi * turns;
    // The y axis points down, hence the minus: 0.25 turns give the point `radius` to the right of
    // the centre, and 0.5 the one straight below it.
    return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

std::string boxGeometry(const Rect& rect, double radius) {
    // Qt rounds a box's corners to whole percents of its sides, which dents long pills, so they are drawn as arcs.
    const double r = std::clamp(radius, 0.0, std::min(rect.width, rect.height) / 2);
    const std::string arc = svgFormat("a{} {} 0 0 1", r, r);
    // Runs clockwise from the end of the top left corner. The arcs share radii and flags and
    // differ in their end points, which are relative to where each starts. A box of 100 by 40 with
    // a radius of 1000 gets r = 20, so its upright sides have no length and its ends are half
    // circles.
    return svgFormat("M{} {}H{}{} {} {}V{}{} {} {}H{}{} {} {}V{}{} {} {}Z", rect.x + r, rect.y, rect.right() - r, arc,
                     r, r, rect.bottom() - r, arc, -r, r, rect.x + r, arc, -r, -r, rect.y + r, arc, r, -r);
}

} // namespace

void appendSvg(std::string& text, double number) {
    // To a thousandth: finer than any screen shows.
    const double thousandths = std::round(number * 1000);
    std::array<char, 32> digits{};
    // Negated so that NaN, for which the comparison is false, comes in here too; the cast to an
    // integer below would be undefined for it.
    if (!(std::abs(thousandths) < largestFixedThousandths)) {
        text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), thousandths / 1000).ptr);
        return;
    }
    // Below it, the shortest form is the plain decimal with its trailing zeros cut, which whole numbers write quicker.
    auto whole = static_cast<std::int64_t>(thousandths);
    // The sign is written apart, because the whole part of -0.4 is 0 and would lose it.
    if (std::signbit(thousandths))
        text += '-';
    whole = std::abs(whole);
    text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), whole / 1000).ptr);
    if (int fraction = static_cast<int>(whole % 1000); fraction != 0) {
        // Each zero cut off the end takes away one place, and the places left bring back the
        // leading zeros: 1.05 has the fraction 50, which becomes 5 with two places and is written
        // as 05. A fraction of 0 must stay out, as this loop would not end.
        int places = 3;
        for (; fraction % 10 == 0; fraction /= 10)
            --places;
        text += '.';
        for (int place = places - 1; place >= 0; --place)
            text += static_cast<char>('0' + fraction / powersOfTen[place] % 10);
    }
}

void appendSvg(std::string& text, int number) {
    std::array<char, 16> digits{};
    text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

// Takes the low 24 bits four at a time, highest first, so leading zeros are kept: 0x08A5C4 becomes
// #08A5C4.
void appendSvg(std::string& text, Rgb color) {
    text += '#';
    for (int shift = 20; shift >= 0; shift -= 4)
        text += "0123456789ABCDEF"[color >> shift & 0xF];
}

void appendSvg(std::string& text, Point point) {
    appendSvg(text, point.x);
    text += ' ';
    appendSvg(text, point.y);
}

// Only `pattern` is searched, so braces within a value are not taken for a gap. When no gap is
// left, `pattern` stays untouched, and `svgAppend` writes it out as the tail.
bool appendUpToGap(std::string& text, std::string_view& pattern) {
    const std::size_t gap = pattern.find("{}");
    if (gap == std::string_view::npos)
        return false;
    text.append(pattern.substr(0, gap));
    pattern.remove_prefix(gap + 2);
    return true;
}

std::string starPath(Point centre, int points, double outerRadius, double innerRadius) {
    std::string data;
    // Outer and inner corners alternate: five points make ten corners, a tenth of a turn apart.
    // The 2.0 in the divisor matters, since a division of integers would put all corners at the
    // top.
    for (int corner = 0; corner < 2 * points; ++corner) {
        const double radius = corner % 2 == 0 ? outerRadius : innerRadius;
        data += (corner == 0 ? "M" : "L") + svgValue(around(centre, radius, corner / (2.0 * points)));
    }
    return data + 'Z';
}

Paint Paint::glow(Rgb color, double opacity) {
    return radial({{0, color, opacity}, {0.4, color, opacity * 0.7}, {0.75, color, opacity * 0.2}, {1, color, 0}});
}

Paint Paint::metal(Rgb color) {
    const Rgb shade = mixed(color, 0x301418, 0.5);
    return down({{0, lighter(color, 0.8)},
                 {0.3, color},
                 {0.55, mixed(color, shade, 0.6)},
                 {0.8, color},
                 {1, mixed(color, shade, 0.8)}});
}

namespace {

// Values go in as their bytes in memory, so nothing is rounded. That is finer than the SVG, which
// writes both 1 and 1.0001 as 1: such drawings get different records though they look alike, which
// is harmless, while the reverse would show the wrong picture.
template <class Value>
requires std::is_arithmetic_v<Value>
void note(std::string& record, Value value) {
    record.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length goes first, so that the end of a text cannot be confused with the values after it. A
// path with the data "M0 0H9" is noted as kind 3, length 6, the six characters and then its paint.
void note(std::string& record, std::string_view text) {
    note(record, text.size());
    record.append(text);
}

void note(std::string& record, const Paint& paint) {
    note(record, static_cast<int>(paint.kind));
    // Gradients differ in their number of stops, so the count has to precede them for the same
    // reason as a text's length.
    note(record, paint.stops.size());
    for (const Paint::Stop& stop : paint.stops) {
        note(record, stop.at);
        note(record, stop.color);
        note(record, stop.opacity);
    }
}

void note(std::string& record, Point point) {
    note(record, point.x);
    note(record, point.y);
}

void note(std::string& record, const Rect& rect) {
    for (const double side : {rect.x, rect.y, rect.width, rect.height})
        note(record, side);
}

} // namespace

// The visitor for `std::visit`: it needs a call operator for each type in `Element`, and a new
// type without one does not compile.
class Canvas::Writer {
public:
    explicit Writer(std::string& text) : text_(text) {}

    void operator()(const Box& box) { path(boxGeometry(box.rect, box.radius), box.paint); }

    void operator()(const BoxOutline& box) { stroke(boxGeometry(box.rect, box.radius), box.paint, box.width); }

    void operator()(const Ellipse& ellipse) {
        const Rect& rect = ellipse.rect;
        // This call may itself append a gradient's definition to the text, so it has to be
        // finished before the ellipse's tag is begun.
        const std::string fill = painted("fill", ellipse.paint);
        svgAppend(text_, R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" {}/>)", rect.centre().x, rect.centre().y,
                  rect.width / 2, rect.height / 2, fill);
    }

    void operator()(const Path& shape) { path(shape.data, shape.paint); }

    void operator()(const Stroke& shape) { stroke(shape.data, shape.paint, shape.width); }

    void operator()(const Lettering& lettering) {
        const auto letters = [&](double drop, const std::string& look) {
            svgAppend(text_,
                      R"(<text x="{}" y="{}" font-family="Lato" font-weight="900" font-size="{}" )"
                      R"(text-anchor="middle" {}>{}</text>)",
                      lettering.baseline.x, lettering.baseline.y + drop, lettering.size, look, lettering.text);
        };
        // Half of a stroke falls inside the outline, so it is twice as wide as the edge, and the
        // letters drawn next cover the inner half. An edge of 2 gives a stroke of 4, set 0.7
        // lower, so that it shows more below the letters than above.
        letters(lettering.edgeWidth * 0.35,
                svgFormat(R"(fill="{}" {})", lettering.edge, stroked(lettering.edge, 2 * lettering.edgeWidth)));
        letters(0, painted("fill", lettering.paint));
    }

    void operator()(const Sparkle& sparkle) {
        const Point centre = sparkle.centre;
        const double radius = sparkle.radius;
        std::string data = "M" + svgValue(around(centre, radius, 0));
        // Each side curves from tip to tip, and its control point, an eighth of the radius from
        // the centre, pulls it inward. The fourth curve ends at a full turn, which is the starting
        // point.
        for (int tip = 1; tip <= 4; ++tip)
            svgAppend(data, "Q{} {}", around(centre, radius / 8, (tip - 0.5) / 4), around(centre, radius, tip / 4.0));
        path(data + 'Z', sparkle.paint);
    }

    void operator()(const Rays& rays) {
        // Each beam has a linear gradient of its own: one radial gradient over all takes several times as long to
        // render.
        constexpr double radius = 100;
        const int count = rays.count;
        // The top of a beam's bounds is its outer end, so it starts from nothing there and has its
        // full strength from 0.55 down to the centre.
        const Paint beamPaint =
            Paint::down({{0, rays.color, 0}, {0.25, rays.color, rays.opacity * 0.6}, {0.55, rays.color, rays.opacity}});
        // One beam that points up from the origin serves for all, and so does its single gradient.
        // It fills 0.46 of its share of the circle: 12 beams stand 30 degrees apart and are 13.8
        // degrees wide.
        const std::string beam = svgFormat(R"(d="M0 0L{}L{}Z" {})", around({}, radius, -0.23 / count),
                                           around({}, radius, 0.23 / count), painted("fill", beamPaint));
        for (int ray = 0; ray < count; ++ray) {
            // SVG applies these from right to left: turn, scale, move. Scaling after the turn is
            // what fits the beams into the ellipse; a rectangle of 400 by 200 scales by 2 and 1.
            svgAppend(text_, R"x(<path transform="translate({}) scale({} {}) rotate({})" {}/>)x", rays.rect.centre(),
                      rays.rect.width / (2 * radius), rays.rect.height / (2 * radius), 360.0 * ray / count, beam);
        }
    }

    void operator()(const Raw& raw) { text_ += raw.svg; }

private:
    void path(std::string_view data, const Paint& paint) {
        const std::string fill = painted("fill", paint);
        svgAppend(text_, R"(<path d="{}" {}/>)", data, fill);
    }

    void stroke(std::string_view data, const Paint& paint, double width) {
        const std::string stroke = stroked(paint, width);
        // Without `fill="none"` SVG would fill the path with black.
        svgAppend(text_, R"(<path d="{}" fill="none" {}/>)", data, stroke);
    }

    /// The attributes that set `property` (fill or stroke); a gradient is defined on the way.
    std::string painted(std::string_view property, const Paint& paint) {
        // A flat paint is read from its first stop, so `stops` must not be empty.
        if (paint.kind == Paint::Kind::Flat) {
            const Paint::Stop& flat = paint.stops.front();
            return svgFormat(R"({}="{}" {}-opacity="{}")", property, flat.color, property, flat.opacity);
        }
        const bool radial = paint.kind == Paint::Kind::Radial;
        const char* tag = radial ? "radialGradient" : "linearGradient";
        const char* course = radial                            ? R"(cx="0.5" cy="0.5" r="0.5")"
                             : paint.kind == Paint::Kind::Down ? R"(x1="0" y1="0" x2="0" y2="1")"
                                                               : R"(x1="0" y1="0" x2="1" y2="0")";
        // The counter makes each id unique within one text. It starts afresh with each `Writer`,
        // so the texts of two canvases may both define `paint1` and cannot simply be joined in one
        // document.
        svgAppend(text_, R"(<defs><{} id="paint{}" {}>)", tag, ++gradients_, course);
        for (const auto& [at, color, opacity] : paint.stops)
            svgAppend(text_, R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", at, color, opacity);
        svgAppend(text_, "</{}></defs>", tag);
        return svgFormat(R"x({}="url(#paint{})")x", property, gradients_);
    }

    std::string stroked(const Paint& paint, double width) {
        return svgFormat(R"({} stroke-width="{}" stroke-linecap="round" stroke-linejoin="round")",
                         painted("stroke", paint), width);
    }

    std::string& text_;
    int gradients_ = 0;
};

std::string Canvas::elements() const {
    std::string text;
    // One writer serves all elements, and `std::visit` takes it by reference, so the numbering of
    // gradients runs on from one to the next.
    Writer writer(text);
    for (const Element& element : elements_)
        std::visit(writer, element);
    return text;
}

// `values` must cover every field of `element`: one left out would give two different drawings the
// same record. The kind goes first, because it tells which values follow.
template <class... Values>
Canvas& Canvas::add(Element element, const Values&... values) {
    record_ += static_cast<char>(element.index());
    (note(record_, values), ...);
    elements_.push_back(std::move(element));
    return *this;
}

Canvas& Canvas::box(const Rect& rect, double radius, const Paint& paint) {
    return add(Box{rect, radius, paint}, rect, radius, paint);
}

Canvas& Canvas::boxOutline(const Rect& rect, double radius, const Paint& paint, double width) {
    return add(BoxOutline{rect, radius, paint, width}, rect, radius, paint, width);
}

Canvas& Canvas::ellipse(const Rect& rect, const Paint& paint) {
    return add(Ellipse{rect, paint}, rect, paint);
}

// Recorded as an ellipse, so it matches an `ellipse` with the same bounds.
Canvas& Canvas::circle(Point centre, double radius, const Paint& paint) {
    return ellipse(Rect{centre.x, centre.y}.grown(radius), paint);
}

Canvas& Canvas::path(std::string_view data, const Paint& paint) {
    return add(Path{std::string(data), paint}, data, paint);
}

Canvas& Canvas::stroke(std::string_view data, const Paint& paint, double width) {
    return add(Stroke{std::string(data), paint, width}, data, paint, width);
}

// The stroke has to come first: the filling then hides its inner half, and `edgeWidth` of it
// remains outside. Through a translucent `paint` the inner half would show.
Canvas& Canvas::edgedPath(std::string_view data, const Paint& paint, const Paint& edge, double edgeWidth) {
    return stroke(data, edge, 2 * edgeWidth).path(data, paint);
}

Canvas& Canvas::softBox(const Rect& rect, double radius, double spread, Rgb color, double opacity) {
    // There is no blur in SVG Tiny, so faint boxes are stacked, closer together toward the middle.
    const int layers = std::clamp(static_cast<int>(spread * 1.5), 3, 16);
    // The layers together let through (1 - each)^layers of what lies beneath, which must equal 1 -
    // opacity. With a spread of 6 there are 9 layers, and an opacity of 0.5 needs about 0.074 from
    // each. The limit of 0.99 keeps an opacity of 1 from making each layer solid, which would
    // leave a hard rim at the full spread.
    const double each = 1 - std::pow(1 - std::min(opacity, 0.99), 1.0 / layers);
    const double corner = std::min({radius, rect.width / 2, rect.height / 2});
    for (int layer = layers; layer > 0; --layer) {
        // With that spread the outermost layer reaches 6 and the innermost about 0.22. The corner
        // grows by the same reach, which keeps the rounded corners concentric.
        const double reach = spread * std::pow(static_cast<double>(layer) / layers, 1.5);
        box(rect.grown(reach), corner + reach, {color, each});
    }
    return *this;
}

Canvas& Canvas::lettering(std::string_view text, Point baseline, double size, const Paint& paint, Rgb edge,
                          double edgeWidth) {
    return add(Lettering{std::string(text), baseline, size, paint, edge, edgeWidth}, text, baseline, size, paint, edge,
               edgeWidth);
}

Canvas& Canvas::sparkle(Point centre, double radius, const Paint& paint) {
    return add(Sparkle{centre, radius, paint}, centre, radius, paint);
}

Canvas& Canvas::rays(const Rect& rect, int count, Rgb color, double opacity) {
    return add(Rays{rect, count, color, opacity}, rect, count, color, opacity);
}

Canvas& Canvas::raw(std::string_view svg) {
    return add(Raw{std::string(svg)}, svg);
}

} // namespace zingaroo::art
