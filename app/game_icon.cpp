/*
 * Draws icon.svg afresh on each call as a 128-pixel square.
 */
#include "app/game_icon.h"

#include "art/files.h"
#include "platform/paint/svg.h"

#include <QPixmap>

namespace zingaroo::app {

QIcon gameIcon() {
    constexpr double viewBoxSide = 256;
    constexpr int side = 128;
    // 128 / 256.0 gives 0.5; with two integers it would be 0.
    const QTransform toPixels = QTransform::fromScale(side / viewBoxSide, side / viewBoxSide);
    return QPixmap::fromImage(platform::renderSvg(art::fileText("icon.svg"), toPixels, {0, 0, side, side}));
}

} // namespace zingaroo::app
