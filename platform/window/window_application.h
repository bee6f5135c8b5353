#pragma once

#include "platform/window/game_window.h"
#include "platform/window/keep_awake.h"
#include "runtime/device/application.h"

namespace zingaroo::platform {

/// The game as a program with one window. It is in front while that has the focus and nothing covers the game.
/// A desktop does nothing of its own with the back and menu keys, consumed or not. Needs a `QGuiApplication`.
class WindowApplication final : public Application, private WindowListener {
public:
    /// The window tells `log` when it cannot be painted at its size.
    WindowApplication(Stage& stage, Log& log);

    GameWindow& window() { return window_; }

    /// Says whether a service's sheet lies over the game, as another app's screen would. The game is deactivated or
    /// activated before this returns, and gets no keys meanwhile; the frame rate stays full for the sheet's sake.
    void setCovered(bool covered);
    /// Tells whether any sheet shows. One that does not cover the game takes the keys just the same.
    std::function<bool()> sheetShowing;
    /// Takes the back key while a sheet has the keys.
    std::function<void()> onCoveredBack;

    void listen(ApplicationEvents events) override { events_ = std::move(events); }
    void setFrameRate(int framesPerSecond) override;
    void setKeepAwake(bool awake) override { keepAwake_.set(awake); }
    void hintCollectionPause(double) override {}
    void exit(int code) override;
    /// Tells the game that the program ends, once, whatever ends it.
    void end();

    ScreenSize fullScreenSize() const override;
    std::string cpuArchitecture() const override;
    std::string operatingSystem() const override;

private:
    void focusChanged(bool focused) override;
    void keyDown(int code) override;
    void keyUp(int code) override;
    bool gameHasKeyboard() const override { return !covered_ && !(sheetShowing && sheetShowing()); }
    bool closeAsked() override;

    void reportPlace();
    void applyFrameRate();

    ApplicationEvents events_;
    int frameRate_ = FramePacer::fullRate;
    bool focused_ = true;
    bool covered_ = false;
    bool inFront_ = true;
    bool ended_ = false;
    KeepAwake keepAwake_;
    GameWindow window_;
};

} // namespace zingaroo::platform
