#include "art/kit/canvas.h"

#include <array>
#include <charconv>
#include <numbers>

namespace zingaroo::art {
namespace {

/// The point at `turns` of a full circle, clockwise from the top.
Point around(Point centre, double radius, double turns) {
    const double angle = 2 * std::numbers::pi * turns;
    return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

std::string boxGeometry(const Rect& rect, double radius) {
    // Qt rounds a box's corners to whole percents of its sides, which dents long pills, so they are drawn as arcs.
    const double r = std::clamp(radius, 0.0, std::min(rect.width, rect.height) / 2);
    const std::string arc = svgFormat("a{} {} 0 0 1", r, r);
    return svgFormat("M{} {}H{}{} {} {}V{}{} {} {}H{}{} {} {}V{}{} {} {}Z", rect.x + r, rect.y, rect.right() - r, arc,
                     r, r, rect.bottom() - r, arc, -r, r, rect.x + r, arc, -r, -r, rect.y + r, arc, r, -r);
}

} // namespace

std::string svgValue(double number) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), std::round(number * 1000) / 1000).ptr};
}

std::string svgValue(Rgb color) {
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += "0123456789ABCDEF"[color >> shift & 0xF];
    return text;
}

std::string svgValue(Point point) {
    return svgValue(point.x) + ' ' + svgValue(point.y);
}

std::string substitute(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values) {
        const std::size_t gap = pattern.find("{}");
        if (gap == std::string_view::npos)
            break;
        text.append(pattern.substr(0, gap)).append(value);
        pattern.remove_prefix(gap + 2);
    }
    return text.append(pattern);
}

std::string starPath(Point centre, int points, double outerRadius, double innerRadius) {
    std::string data;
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

Canvas& Canvas::box(const Rect& rect, double radius, const Paint& paint) {
    return path(boxGeometry(rect, radius), paint);
}

Canvas& Canvas::boxOutline(const Rect& rect, double radius, const Paint& paint, double width) {
    return stroke(boxGeometry(rect, radius), paint, width);
}

Canvas& Canvas::ellipse(const Rect& rect, const Paint& paint) {
    return raw(svgFormat(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" {}/>)", rect.centre().x, rect.centre().y,
                         rect.width / 2, rect.height / 2, painted("fill", paint)));
}

Canvas& Canvas::circle(Point centre, double radius, const Paint& paint) {
    return ellipse(Rect{centre.x, centre.y}.grown(radius), paint);
}

Canvas& Canvas::path(std::string_view data, const Paint& paint) {
    return raw(svgFormat(R"(<path d="{}" {}/>)", data, painted("fill", paint)));
}

Canvas& Canvas::stroke(std::string_view data, const Paint& paint, double width) {
    return raw(svgFormat(R"(<path d="{}" fill="none" {}/>)", data, stroked(paint, width)));
}

Canvas& Canvas::edgedPath(std::string_view data, const Paint& paint, const Paint& edge, double edgeWidth) {
    return stroke(data, edge, 2 * edgeWidth).path(data, paint);
}

Canvas& Canvas::softBox(const Rect& rect, double radius, double spread, Rgb color, double opacity) {
    // There is no blur in SVG Tiny, so faint boxes are stacked, closer together toward the middle.
    const int layers = std::clamp(static_cast<int>(spread * 1.5), 3, 16);
    const double each = 1 - std::pow(1 - std::min(opacity, 0.99), 1.0 / layers);
    const double corner = std::min({radius, rect.width / 2, rect.height / 2});
    for (int layer = layers; layer > 0; --layer) {
        const double reach = spread * std::pow(static_cast<double>(layer) / layers, 1.5);
        box(rect.grown(reach), corner + reach, {color, each});
    }
    return *this;
}

Canvas& Canvas::lettering(std::string_view text, Point baseline, double size, const Paint& paint, Rgb edge,
                          double edgeWidth) {
    const auto letters = [&](double drop, const std::string& look) {
        raw(svgFormat(R"(<text x="{}" y="{}" font-family="Lato" font-weight="900" font-size="{}" )"
                      R"(text-anchor="middle" {}>{}</text>)",
                      baseline.x, baseline.y + drop, size, look, text));
    };
    letters(edgeWidth * 0.35, svgFormat(R"(fill="{}" {})", edge, stroked(edge, 2 * edgeWidth)));
    letters(0, painted("fill", paint));
    return *this;
}

Canvas& Canvas::sparkle(Point centre, double radius, const Paint& paint) {
    std::string data = "M" + svgValue(around(centre, radius, 0));
    for (int tip = 1; tip <= 4; ++tip)
        data += svgFormat("Q{} {}", around(centre, radius / 8, (tip - 0.5) / 4), around(centre, radius, tip / 4.0));
    return path(data + 'Z', paint);
}

Canvas& Canvas::rays(const Rect& rect, int count, Rgb color, double opacity) {
    // Each beam has a linear gradient of its own: one radial gradient over all takes several times as long to render.
    constexpr double radius = 100;
    const std::string beam =
        svgFormat(R"(d="M0 0L{}L{}Z" {})", around({}, radius, -0.23 / count), around({}, radius, 0.23 / count),
                  painted("fill", Paint::down({{0, color, 0}, {0.25, color, opacity * 0.6}, {0.55, color, opacity}})));
    for (int ray = 0; ray < count; ++ray) {
        raw(svgFormat(R"x(<path transform="translate({}) scale({} {}) rotate({})" {}/>)x", rect.centre(),
                      rect.width / (2 * radius), rect.height / (2 * radius), 360.0 * ray / count, beam));
    }
    return *this;
}

Canvas& Canvas::raw(std::string_view svg) {
    elements_ += svg;
    return *this;
}

std::string Canvas::painted(std::string_view property, const Paint& paint) {
    if (paint.kind == Paint::Kind::Flat) {
        const Paint::Stop& flat = paint.stops.front();
        return svgFormat(R"({}="{}" {}-opacity="{}")", property, flat.color, property, flat.opacity);
    }
    const bool radial = paint.kind == Paint::Kind::Radial;
    const char* tag = radial ? "radialGradient" : "linearGradient";
    const char* course = radial                            ? R"(cx="0.5" cy="0.5" r="0.5")"
                         : paint.kind == Paint::Kind::Down ? R"(x1="0" y1="0" x2="0" y2="1")"
                                                           : R"(x1="0" y1="0" x2="1" y2="0")";
    raw(svgFormat(R"(<defs><{} id="paint{}" {}>)", tag, ++gradients_, course));
    for (const auto& [at, color, opacity] : paint.stops)
        raw(svgFormat(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", at, color, opacity));
    raw(svgFormat("</{}></defs>", tag));
    return svgFormat(R"x({}="url(#paint{})")x", property, gradients_);
}

std::string Canvas::stroked(const Paint& paint, double width) {
    return svgFormat(R"({} stroke-width="{}" stroke-linecap="round" stroke-linejoin="round")", painted("stroke", paint),
                     width);
}

} // namespace zingaroo::art
