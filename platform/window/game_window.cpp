#include "platform/window/game_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace zingaroo::platform {
namespace {

constexpr QSize smallestWindow(400, 300);
constexpr QSize usualWindow(1024, 768);
/// A desktop that gives the focus at all gives it within a few frames.
constexpr std::chrono::milliseconds focusGrantTime(1000);

QRect windowedGeometry(const QRect& desktop) {
    // Leaves room for the title bar on a small screen.
    const QSize size = usualWindow.scaled(usualWindow.boundedTo(desktop.size() * 0.9), Qt::KeepAspectRatio);
    QRect geometry(QPoint(), size);
    geometry.moveCenter(desktop.center());
    return geometry;
}

} // namespace

GameWindow::GameWindow(Stage& stage, WindowListener& listener, Log& log)
    : stage_(stage), listener_(listener), view_(stage, *this, log),
      pointer_(stage, *this, [this] { return view_.pictureSize(); }),
      text_(stage, *this, [this] { return listener_.gameHasKeyboard(); }),
      pacer_([this](double seconds) { runFrame(seconds); }) {
    keys_.onDown = [this](int code) { listener_.keyDown(code); };
    keys_.onUp = [this](int code) { listener_.keyUp(code); };
    setMinimumSize(smallestWindow);
    focusWait_.setSingleShot(true);
    focusWait_.setInterval(focusGrantTime);
    QObject::connect(&focusWait_, &QTimer::timeout, [this] { tellWhetherInFront(); });
}

void GameWindow::open(Mode mode) {
    if (mode == Mode::Windowed) {
        setGeometry(windowedGeometry(screen()->availableGeometry()));
        showNormal();
    } else {
        // Sized by hand as well: the art is then rasterised only once, and no window manager is needed.
        setGeometry(screen()->geometry());
        showFullScreen();
    }
}

void GameWindow::bringToFront(std::function<void(bool)> done) {
    waitingForFocus_.push_back(std::move(done));
    // Minimised, a window keeps the state that it had before, full screen or not, and goes back to it.
    setWindowStates(windowStates() & ~Qt::WindowMinimized);
    raise();
    // Asked for even when the window seems to have the focus: on X, Qt learns that it lost it only a moment later.
    requestActivate();
    if (!focusWait_.isActive())
        focusWait_.start();
}

void GameWindow::tellWhetherInFront() {
    focusWait_.stop();
    const bool inFront = isActive();
    for (const auto& done : std::exchange(waitingForFocus_, {}))
        done(inFront);
}

void GameWindow::cancelInput() {
    pointer_.cancel();
    keys_.cancel();
}

bool GameWindow::event(QEvent* event) {
    if (!pointer_.handle(*event) && !text_.handle(*event) && !keys_.handle(*event))
        return QWindow::event(event);
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd) {
        text_.updateInputMethod();
        text_.offerKeyboard();
    }
    pacer_.hurry();
    event->accept();
    return true;
}

void GameWindow::exposeEvent(QExposeEvent*) {
    // Without a window manager nobody else hands the window the keyboard. Wayland always has one, and forbids asking.
    if (isExposed() && !std::exchange(exposedBefore_, true) && QGuiApplication::platformName() == "xcb")
        requestActivate();
    view_.invalidate();
    pacer_.hurry();
}

void GameWindow::resizeEvent(QResizeEvent*) {
    pacer_.hurry();
}

void GameWindow::focusInEvent(QFocusEvent*) {
    listener_.focusChanged(true);
    if (!waitingForFocus_.empty())
        tellWhetherInFront();
}

void GameWindow::focusOutEvent(QFocusEvent*) {
    cancelInput();
    listener_.focusChanged(false);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Left open, the window keeps the application from quitting on its own when its last window closes.
    if (!listener_.closeAsked())
        event->ignore();
}

void GameWindow::runFrame(double seconds) {
    stage_.advance(seconds);
    view_.present();
    pointer_.updateCursor();
    text_.updateInputMethod();
}

} // namespace zingaroo::platform
