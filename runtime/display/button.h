#pragma once

#include "runtime/display/container.h"

namespace zingaroo {

/// A control that shows whether it is pressed or disabled. A disabled button swallows its taps.
class Button final : public Container {
public:
    enum class Look { Normal, Pressed, Disabled };

    Button() { handCursor = true; }

    /// `restyle` arranges the children for a look, now and whenever it changes.
    void setRestyle(std::function<void(Look)> restyle) {
        restyle_ = std::move(restyle);
        refresh();
    }

    Look look() const { return !enabled_ ? Look::Disabled : pressed_ ? Look::Pressed : Look::Normal; }
    bool enabled() const { return enabled_; }

    void setEnabled(bool enabled) {
        enabled_ = enabled;
        refresh();
    }

    void setPressed(bool pressed) {
        pressed_ = pressed;
        refresh();
    }

private:
    void refresh() {
        if (restyle_)
            restyle_(look());
    }

    std::function<void(Look)> restyle_;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace zingaroo
