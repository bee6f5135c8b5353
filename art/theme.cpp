#include "art/theme.h"

#include "art/files.h"
#include "runtime/data/json.h"

#include <array>
#include <vector>

namespace zingaroo::art {
namespace {

constexpr std::array<const char*, machineCount + 1> names = {
    "lobby",   "candy",   "dragon",     "hugs",    "penguins", "egypt",  "poker", "disco",   "cabana",
    "vikings", "knights", "leprechaun", "olympus", "cupid",    "london", "paris", "newyork",
};

Theme readTheme(int number) {
    Theme theme;
    theme.number = number;
    theme.name = names.at(static_cast<std::size_t>(number));
    const Values values = readJsonObject(fileText(theme.file("theme.json"))).value();
    const auto color = [&](std::string_view key) {
        return static_cast<Rgb>(std::stoul(values[key].text().substr(1), nullptr, 16));
    };
    theme.displayFont = values["displayFont"].text();
    theme.panel = color("panel");
    theme.panelLight = color("panelLight");
    theme.trim = color("trim");
    theme.accent = color("accent");
    theme.button = color("button");
    theme.spin = color("spin");
    return theme;
}

} // namespace

const Theme& themeOf(int number) {
    // Never destroyed: when the display goes away, the program settles the spin under way from within `exit`, after
    // the statics made since its start have gone.
    static const std::vector<Theme>& themes = *new std::vector<Theme>([] {
        std::vector<Theme> all;
        for (int each = 0; each <= machineCount; ++each)
            all.push_back(readTheme(each));
        return all;
    }());
    return themes.at(static_cast<std::size_t>(number));
}

} // namespace zingaroo::art
