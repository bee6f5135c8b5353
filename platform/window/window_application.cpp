#include "platform/window/window_application.h"

#include <QCoreApplication>
#include <QScreen>

#include <sys/utsname.h>

namespace zingaroo::platform {
namespace {

/// Calls a copy, since a handler may replace itself.
template <class... Arguments>
void notify(const std::function<void(Arguments&...)>& handler, Arguments... arguments) {
    if (const auto copy = handler)
        copy(arguments...);
}

} // namespace

WindowApplication::WindowApplication(Stage& stage, Log& log) : window_(stage, *this, log) {
    keepAwake_.set(true);
}

void WindowApplication::setCovered(bool covered) {
    if (covered == covered_)
        return;
    covered_ = covered;
    window_.cancelInput();
    applyFrameRate();
    reportPlace();
}

void WindowApplication::setFrameRate(int framesPerSecond) {
    frameRate_ = framesPerSecond;
    applyFrameRate();
}

void WindowApplication::exit(int code) {
    // Queued, since Qt ignores an exit that is asked for before its event loop runs.
    QMetaObject::invokeMethod(
        &window_, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

void WindowApplication::end() {
    if (!std::exchange(ended_, true))
        notify(events_.end);
}

ScreenSize WindowApplication::fullScreenSize() const {
    const QSize pixels = window_.screen()->size() * window_.screen()->devicePixelRatio();
    return {pixels.width(), pixels.height()};
}

std::string WindowApplication::cpuArchitecture() const {
    const std::string name = QSysInfo::currentCpuArchitecture().toStdString();
    if (name.starts_with("arm"))
        return "ARM";
    return name == "x86_64" || name == "i386" ? "x86" : name;
}

std::string WindowApplication::operatingSystem() const {
    // The kernel's name, since that of a distribution need not say "Linux".
    utsname system = {};
    return uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "";
}

void WindowApplication::focusChanged(bool focused) {
    focused_ = focused;
    reportPlace();
}

void WindowApplication::keyDown(int code) {
    if (gameHasKeyboard())
        notify(events_.keyDown, KeyEvent{code});
}

void WindowApplication::keyUp(int code) {
    if (gameHasKeyboard())
        notify(events_.keyUp, KeyEvent{code});
    else if (code == keycode::back)
        notify(onCoveredBack);
}

bool WindowApplication::closeAsked() {
    // The game asks the player first, if it must, and ends the program by `exit`.
    if (!events_.close || ended_)
        return true;
    notify(events_.close);
    return false;
}

void WindowApplication::reportPlace() {
    if (inFront_ == (focused_ && !covered_))
        return;
    inFront_ = !inFront_;
    notify(inFront_ ? events_.activate : events_.deactivate);
}

void WindowApplication::applyFrameRate() {
    window_.setFrameRate(covered_ ? FramePacer::fullRate : frameRate_);
}

} // namespace zingaroo::platform
