#include "platform/window/key_input.h"

#include "runtime/device/application.h"

namespace zingaroo::platform {
namespace {

// Qt's own codes would be mistaken for the game's: its underscore is 95, and its page-up key is the game's back key.
constexpr int otherKeys = 0x40000000;

int codeOf(int key) {
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Back: return keycode::back;
    case Qt::Key_F10:
    case Qt::Key_Menu: return keycode::menu;
    default: return otherKeys | key;
    }
}

} // namespace

bool KeyInput::handle(const QEvent& event) {
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const quint32 physical = key.nativeScanCode() != 0 ? key.nativeScanCode() : static_cast<quint32>(key.key());
    const Moment moment{physical, key.timestamp()};
    const bool pressed = event.type() == QEvent::KeyPress;
    if (!pressed)
        lastRelease_ = moment;
    // X11 repeats a key as a release and a press of the same moment. Qt does not mark those that it reads apart.
    if (key.isAutoRepeat() || (pressed && moment == lastRelease_))
        return true;
    if (pressed) {
        held_[physical] = codeOf(key.key());
        onDown(codeOf(key.key()));
    } else if (const auto released = held_.extract(physical)) {
        onUp(released.mapped());
    }
    return true;
}

} // namespace zingaroo::platform
