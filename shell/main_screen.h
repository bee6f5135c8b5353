#pragma once

#include "runtime/display/clip.h"
#include "runtime/display/text_field.h"

#include <span>

namespace zingaroo {

/// The elements of the main screen by their instance names. An element is shown by adding it to the screen and
/// hidden by removing it; here it is kept meanwhile.
class MainScreen {
public:
    /// Whether a dialog belongs to the lobby, or shows over whatever the screen shows.
    enum class Dialogs { OfLobby, OfApp };

    /// Takes every named child of `screen` as an element.
    explicit MainScreen(Container& screen);

    /// Makes one more element, hidden at first.
    void addElement(std::shared_ptr<DisplayObject> element);

    template <class Object = Container>
    Object& get(std::string_view name) const {
        return dynamic_cast<Object&>(*element(name));
    }
    TextField& text(std::string_view name) const { return get<TextField>(name); }
    Container& container() const { return screen_; }

    /// An element that is shown already keeps its place in the order.
    void setVisible(std::string_view name, bool show) { screen_.setVisible(element(name), show); }
    void showOnTop(std::string_view name) { screen_.addChild(element(name)); }
    bool isShown(std::string_view name) const { return element(name)->parent() != nullptr; }

    void onTap(std::string_view name, std::function<void()> handler) { element(name)->onTap = std::move(handler); }
    /// Makes a tap on the dialog's control hide the dialog, and then do `andThen`.
    void closeOnTap(std::string_view dialog, std::string_view control, std::function<void()> andThen = {});

    /// Whatever is shown comes on top, so the notices and then the dialogs that are open must be lifted over it
    /// again, in their order.
    void raise(Dialogs dialogs);
    /// Puts the lobby's open dialogs beneath everything, where they wait for the lobby to come back.
    void sinkLobbyDialogs();

private:
    const std::shared_ptr<DisplayObject>& element(std::string_view name) const;
    using Names = std::span<const std::string_view>;

    void lift(Names names);
    /// From the bottom up.
    Container::Children shownOf(Names names) const;

    Container& screen_;
    std::map<std::string, std::shared_ptr<DisplayObject>, std::less<>> elements_;
};

} // namespace zingaroo
