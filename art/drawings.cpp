/*
 * Turns SVG text into drawings, either from an embedded file or from elements wrapped in an `svg`
 * tag here. Both ways go through a cache that calls the lambda only when no living drawing has the
 * key: the path for a file, the whole text for elements.
 */
#include "art/drawings.h"

#include "art/files.h"

#include <array>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace zingaroo::art {
namespace {

Rect viewBoxOf(std::string_view svg, const std::string& path) {
    constexpr std::string_view attribute = "viewBox=\"";
    const std::size_t start = svg.find(attribute);
    if (start == std::string_view::npos)
        throw std::logic_error(path + " has no viewBox");
    Rect box;
    // Numbers must be parted by white space: `0 0 200 100"` gives a width of 200 and a height of
    // 100, and the quote ends the last number.
    std::istringstream(std::string(svg.substr(start + attribute.size(), 64))) >> box.x >> box.y >> box.width >>
        box.height;
    return box;
}

/// As a stream writes it, to six significant digits, with a space after.
void appendViewBoxValue(std::string& text, double value) {
    std::array<char, 32> digits{};
    text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, 6).ptr);
    text += ' ';
}

} // namespace

std::shared_ptr<const Drawing> Drawings::file(const std::string& path) {
    return files_.shared(path, [&] {
        const std::string_view svg = fileText(path);
        return std::make_shared<const Drawing>(std::string(svg), viewBoxOf(svg, path));
    });
}

std::shared_ptr<const Drawing> Drawings::elements(const Rect& bounds, std::string_view svg, double strokeOverhang) {
    std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")";
    text.reserve(text.size() + svg.size() + 64);
    for (const double side : {bounds.x, bounds.y, bounds.width, bounds.height})
        appendViewBoxValue(text, side);
    // Each value left a space behind it; the last one becomes the closing quote, as in `viewBox="0
    // 0 46 46"`.
    text.back() = '"';
    text.append(">").append(svg).append("</svg>");
    return elements_.shared(text, [&] { return std::make_shared<const Drawing>(text, bounds, strokeOverhang); });
}

} // namespace zingaroo::art
