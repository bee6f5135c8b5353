#pragma once

#include <functional>
#include <string>

namespace zingaroo {

/// The key codes that the game acts on. Any other key arrives with a code of the platform's own.
namespace keycode {
inline constexpr int back = 0x01000016;
inline constexpr int menu = 0x01000012;
/// What some devices send for their menu key.
inline constexpr int alternateMenu = 95;
} // namespace keycode

struct KeyEvent {
    int code = 0;
    /// Set by a handler to keep the device from acting on the key itself.
    bool consumed = false;
};

struct ApplicationEvents {
    std::function<void()> activate;
    std::function<void()> deactivate;
    std::function<void()> invoke;
    /// Keys that edit a text field are not reported.
    std::function<void(KeyEvent&)> keyDown;
    std::function<void(KeyEvent&)> keyUp;
    /// The player asks to close the program, as by the window's close button. The game ends it by `exit`, at once or
    /// once it has asked the player. Without a listener for it the program ends at once.
    std::function<void()> close;
    /// The program is ending, by whatever way: what would be lost must be kept now. Nothing more comes after it, and
    /// what the game starts now may not finish.
    std::function<void()> end;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

/// The running program as the device sees it. It starts in front: at 30 frames a second, keeping the screen awake.
class Application {
public:
    virtual ~Application() = default;

    /// Replaces the listener before it.
    virtual void listen(ApplicationEvents events) = 0;

    virtual void setFrameRate(int framesPerSecond) = 0;
    virtual void setKeepAwake(bool awake) = 0;
    /// Says how welcome a pause for collecting memory would be now, from 0 to 1.
    virtual void hintCollectionPause(double imminence) = 0;
    /// Ends the program once the event under way has been handled.
    virtual void exit(int code) = 0;

    /// In pixels.
    virtual ScreenSize fullScreenSize() const = 0;
    /// "ARM" or "x86", for example.
    virtual std::string cpuArchitecture() const = 0;
    virtual std::string operatingSystem() const = 0;
};

} // namespace zingaroo
