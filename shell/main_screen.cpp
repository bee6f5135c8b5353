/*
 * Keeps the main screen's elements by name, whether shown or not, and restores the stacking order
 * after something new is shown. `shownOf` picks the open members of a group, which `raise` lifts
 * and `sinkLobbyDialogs` lowers without changing their order among themselves.
 */
#include "shell/main_screen.h"

#include <stdexcept>

namespace zingaroo {
namespace {

// These lists tell membership, not order: open dialogs keep the order they have on the screen.
constexpr std::string_view lobbyDialogs[] = {"shareemail", "fbdialog",      "upgradedialog", "saledialog",
                                             "trndialog",  "loadingdialog", "retrydialog1"};
constexpr std::string_view appDialogs[] = {"newsdialog", "noticedialog", "pausedialog", "options_mc", "exitdialog"};
/// What lies over whatever the screen shows and beneath every dialog, which covers it while it is open.
constexpr std::string_view notices[] = {"savenotice"};

} // namespace

MainScreen::MainScreen(Container& screen) : screen_(screen) {
    for (const auto& child : screen.children()) {
        if (!child->name().empty())
            addElement(child);
    }
}

void MainScreen::addElement(std::shared_ptr<DisplayObject> element) {
    auto& place = elements_[element->name()];
    place = std::move(element);
}

void MainScreen::closeOnTap(std::string_view dialog, std::string_view control, std::function<void()> andThen) {
    get(dialog).get(control).onTap = [this, &closed = get(dialog), andThen = std::move(andThen)] {
        // Hidden before `andThen` runs, so that what it shows is not affected by the closing. The
        // element map still owns the dialog.
        screen_.removeChild(closed);
        if (andThen)
            andThen();
    };
}

void MainScreen::raise(Dialogs dialogs) {
    lift(notices);
    if (dialogs == Dialogs::OfLobby)
        lift(lobbyDialogs);
    lift(appDialogs);
}

void MainScreen::lift(Names names) {
    // Goes through a copy of the children, since each `bringToFront` reorders the real list.
    // Lifting from the bottom up keeps the order.
    for (const auto& element : shownOf(names))
        element->bringToFront();
}

void MainScreen::sinkLobbyDialogs() {
    const Container::Children dialogs = shownOf(lobbyDialogs);
    // From the top down, as the last one sent ends lowest: with A beneath B, B goes first and A
    // then lands beneath it again.
    std::for_each(dialogs.rbegin(), dialogs.rend(), [](const auto& dialog) { dialog->sendToBack(); });
}

const std::shared_ptr<DisplayObject>& MainScreen::element(std::string_view name) const {
    const auto found = elements_.find(name);
    if (found == elements_.end())
        throw std::logic_error("the main screen has no '" + std::string(name) + "'");
    return found->second;
}

Container::Children MainScreen::shownOf(Names names) const {
    Container::Children open = screen_.children();
    std::erase_if(open, [names](const auto& child) { return std::ranges::find(names, child->name()) == names.end(); });
    return open;
}

} // namespace zingaroo
