#pragma once

#include <QObject>

#include <optional>

namespace zingaroo::platform {

/// Keeps the screen from dimming and locking, through the desktop's org.freedesktop.ScreenSaver service. It never waits
/// for an answer, and does nothing where there is no such service. The desktop lets go by itself when the program ends.
class KeepAwake {
public:
    void set(bool awake);

private:
    void inhibit();
    void release();

    bool wanted_ = false;
    bool asking_ = false;
    std::optional<quint32> cookie_;
    QObject pendingCalls_;
};

} // namespace zingaroo::platform
