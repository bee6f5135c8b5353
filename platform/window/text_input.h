#pragma once

#include "runtime/display/stage.h"

#include <QInputMethodEvent>
#include <QWindow>

namespace zingaroo::platform {

/// Edits the stage's focused field: by keys, from the clipboard, and through the system's input method, which is
/// also what brings up an on-screen keyboard. Text that an input method is still composing is not shown.
class TextInput {
public:
    /// While `enabled` says no, it is as if no field had the focus.
    TextInput(Stage& stage, const QWindow& window, std::function<bool()> enabled)
        : stage_(stage), window_(window), enabled_(std::move(enabled)) {}

    /// Whether the event was used up by editing.
    bool handle(QEvent& event);
    /// Tells the input method what has become of the focused field.
    void updateInputMethod();
    /// Brings back an on-screen keyboard that the player has put away, if a field has the focus.
    void offerKeyboard() const;

private:
    /// What the input method was last told about. `field` only tells fields apart: it may be gone.
    struct Announced {
        const TextField* field = nullptr;
        std::uint64_t revision = 0;

        bool operator==(const Announced&) const = default;
    };

    TextField* field() const { return enabled_() ? stage_.focus() : nullptr; }
    bool press(const QKeyEvent& key);
    void commit(const QInputMethodEvent& event);
    void answer(QInputMethodQueryEvent& query) const;

    Stage& stage_;
    const QWindow& window_;
    std::function<bool()> enabled_;
    Announced announced_;
};

} // namespace zingaroo::platform
