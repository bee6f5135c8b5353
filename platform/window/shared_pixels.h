#pragma once

#include <QImage>
#include <QRegion>
#include <QWindow>

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace zingaroo::platform {

/// A window's pixels in memory that the X server shares with the game, so that showing a change costs one copy by the
/// server. The server is asked to answer after each picture sent, and the answer is read only before the next paint,
/// when it has long arrived: the game does not sit waiting for the server before each paint, as it does with a
/// backing store.
class SharedPixels {
public:
    /// None unless the window is on an X server on this machine that shares memory, with pixels that are laid out as
    /// a picture's 32-bit ones.
    static std::unique_ptr<SharedPixels> open(QWindow& window);
    ~SharedPixels();
    SharedPixels(const SharedPixels&) = delete;
    SharedPixels& operator=(const SharedPixels&) = delete;

    /// The pixels at `size`, once the server is done with those sent before. What was painted on them last stays,
    /// but a new size brings new pixels. Null when the server does not take them. Throws `std::bad_alloc` when there
    /// is no memory for them, and keeps those of the size before.
    QImage* beginPaint(QSize size);
    /// Shows those parts of the pixels, which must lie within them.
    void send(const QRegion& region);

private:
    SharedPixels(QWindow& window, xcb_connection_t* connection, std::uint8_t depth);

    void awaitServer();
    bool share(QSize size);
    void unshare();

    QWindow& window_;
    xcb_connection_t* connection_;
    std::uint8_t depth_;
    std::uint32_t context_ = 0;
    std::uint32_t segment_ = 0;
    void* memory_ = nullptr;
    QImage image_;
    /// The request whose answer tells that the server has read all that was sent before it.
    unsigned int answer_ = 0;
    bool awaiting_ = false;
};

} // namespace zingaroo::platform
