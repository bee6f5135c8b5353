#include "art/drawings.h"

#include "art/files.h"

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
    std::istringstream(std::string(svg.substr(start + attribute.size(), 64))) >> box.x >> box.y >> box.width >>
        box.height;
    return box;
}

} // namespace

template <class Make>
std::shared_ptr<const Drawing> Drawings::shared(const std::string& key, Make make) {
    if (drawings_.size() > 2 * sizeAfterPruning_) {
        std::erase_if(drawings_, [](const auto& entry) { return entry.second.expired(); });
        sizeAfterPruning_ = drawings_.size();
    }
    std::weak_ptr<const Drawing>& known = drawings_[key];
    auto drawing = known.lock();
    if (!drawing) {
        drawing = std::make_shared<const Drawing>(make());
        known = drawing;
    }
    return drawing;
}

std::shared_ptr<const Drawing> Drawings::file(const std::string& path) {
    return shared(path, [&] {
        const std::string_view svg = fileText(path);
        return Drawing{std::string(svg), viewBoxOf(svg, path)};
    });
}

std::shared_ptr<const Drawing> Drawings::elements(const Rect& bounds, std::string_view svg, double strokeOverhang) {
    std::ostringstream document;
    document << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" << bounds.x << ' ' << bounds.y << ' '
             << bounds.width << ' ' << bounds.height << "\">" << svg << "</svg>";
    const std::string text = std::move(document).str();
    return shared(text, [&] { return Drawing{text, bounds, strokeOverhang}; });
}

} // namespace zingaroo::art
