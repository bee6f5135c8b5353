#pragma once

#include "platform/window/frame_pacer.h"
#include "platform/window/key_input.h"
#include "platform/window/pointer_input.h"
#include "platform/window/stage_view.h"
#include "platform/window/text_input.h"

#include <QTimer>

namespace zingaroo::platform {

/// What a window has to tell beyond the touches and the typing that it hands to the stage.
class WindowListener {
public:
    virtual ~WindowListener() = default;

    virtual void focusChanged(bool focused) = 0;
    virtual void keyDown(int code) = 0;
    virtual void keyUp(int code) = 0;
    /// While it says no, no key edits a field.
    virtual bool gameHasKeyboard() const = 0;
    /// The window is asked to close, as by its close button. Tells whether it may close now; if not, the program ends
    /// in its own time, or goes on.
    virtual bool closeAsked() = 0;
};

/// The window that runs a stage: it advances it, shows it and feeds it input, for as long as the event loop runs.
/// However low the frame rate, input is answered by a frame within a thirtieth of a second.
class GameWindow final : public QWindow {
public:
    enum class Mode { FullScreen, Windowed };

    GameWindow(Stage& stage, WindowListener& listener, Log& log);

    void open(Mode mode);
    void setFrameRate(int framesPerSecond) { pacer_.setRate(framesPerSecond); }
    /// Drops the touch and the key strokes under way.
    void cancelInput();
    /// Shows the window again as it was if it is minimised, lifts it over the others and asks for the focus. `done`
    /// is told whether the window has the focus: as it gets it, or after a second in which the desktop gave it none.
    void bringToFront(std::function<void(bool inFront)> done);

private:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void runFrame(double seconds);
    void tellWhetherInFront();

    Stage& stage_;
    WindowListener& listener_;
    StageView view_;
    PointerInput pointer_;
    TextInput text_;
    KeyInput keys_;
    FramePacer pacer_;
    bool exposedBefore_ = false;
    std::vector<std::function<void(bool)>> waitingForFocus_;
    QTimer focusWait_;
};

} // namespace zingaroo::platform
