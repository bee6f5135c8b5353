#pragma once

#include "runtime/display/library.h"
#include "runtime/display/text_field.h"

namespace zingaroo {

/// The numbered tab of a payline beside the reels: unlit on frame 1, lit on frame 2.
class paylinemarker final : public LibraryClip {
public:
    explicit paylinemarker(const ArtSource& source)
        : LibraryClip(source, "paylinemarker"), txtbox1(get<TextField>("txtbox1")), markerrr2(get("markerrr2")) {
        for (const int frame : {1, 2}) {
            addFrameScript(frame, [this, frame] {
                stop();
                markerrr2.setVisible(frame == 2);
            });
        }
    }

    void setNumber(int line) { txtbox1.setNumber(line); }
    /// Leaves the tint as it is.
    void setLit(bool lit) { gotoAndStop(lit ? 2 : 1); }

    void lightIn(Rgb color) {
        setLit(true);
        markerrr2.setColorTransform({color});
    }

private:
    TextField& txtbox1;
    DisplayObject& markerrr2; ///< The lit part.
};

} // namespace zingaroo
