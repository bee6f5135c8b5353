#pragma once

#include "runtime/display/stage.h"

#include <QMouseEvent>
#include <QWindow>

#include <functional>

namespace zingaroo::platform {

/// Turns the left mouse button and the first finger on a window into the stage's one touch.
class PointerInput {
public:
    /// The stage is shown over `pictureSize` of the window, from its top left.
    PointerInput(Stage& stage, QWindow& window, std::function<QSize()> pictureSize)
        : stage_(stage), window_(window), pictureSize_(std::move(pictureSize)) {}

    /// Whether the event was part of a touch.
    bool handle(const QEvent& event);
    /// Drops the touch under way.
    void cancel();
    /// Shows the hand or the arrow for what lies under the mouse now, which changes without the mouse moving.
    void updateCursor();

private:
    bool handleMouse(const QMouseEvent& event);
    bool handleTouch(const QTouchEvent& event);
    Point onStage(QPointF position) const;

    Stage& stage_;
    QWindow& window_;
    std::function<QSize()> pictureSize_;
    std::optional<Point> mouse_;
    std::optional<int> finger_;
};

} // namespace zingaroo::platform
