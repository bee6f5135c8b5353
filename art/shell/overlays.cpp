#include "art/shell/screens.h"

namespace zingaroo::art {
namespace {

/// Below the login panel's fields and between its buttons, since a failed login leaves both dialogs up.
constexpr Rect retryFrame{246, 370, 308, 150};
constexpr Rect loadingFrame = inset(retryFrame, 6, 10);

/// Dims the whole stage and takes its touches.
void addScrim(const Studio& studio, Container& parent, double opacity) {
    Canvas canvas(wholeStage);
    addShape(studio, parent, canvas.box(wholeStage, 0, {inkOf(studio.theme), opacity}));
}

void addLoadingDialog(const Studio& studio, Container& screen) {
    Clip& dialog = addClip(studio, screen, "loadingdialog");
    const Rect words{loadingFrame.x + 92, loadingFrame.y + 76, 190, 36};
    addPanel(studio, dialog, loadingFrame, 22, 20);
    addIllustration(studio, dialog, "mascot", {loadingFrame.x + 12, loadingFrame.y + 10, 78, 110});
    addSpinner(studio, dialog, {words.centre().x, words.y - 30});
    addField(dialog, "loadtxt", words, readoutStyle(studio.theme), "Loading...");
}

void addPauseDialog(const Studio& studio, Container& screen) {
    constexpr MessageLayout layout{{190, 150, 420, 290}};
    Clip& dialog = addClip(studio, screen, "pausedialog");
    addScrim(studio, dialog, 0.72);
    addMessageFrame(studio, dialog, layout, "Paused", "mascot");
    addText(dialog, layout.words(), bodyStyle(22), "Tap anywhere or press any key to continue.");
    addButton(studio, dialog, {}, layout.button(),
              {.kind = ButtonKind::Primary, .caption = "RESUME", .icon = Icon::Play});
}

void addOptionsMenu(const Studio& studio, Container& screen) {
    Clip& menu = addClip(studio, screen, "options_mc");
    addClip(studio, menu, "optionsclear").setHitArea(wholeStage);
    addDialogFrame(studio, menu, {214, 478, 372, 118}, "Options");
    addButton(studio, menu, "exitbtn", centred({400, 548}, 220, 54),
              {.kind = ButtonKind::Alert, .caption = "EXIT GAME", .icon = Icon::Power});
}

/// The notice drawn on one frame of its clip.
void drawSaveNotice(const Studio& studio, Clip& notice, const Rect& frame, int shownOn) {
    const Point badge{frame.x + 19, frame.y + frame.height / 2};
    Container& group = addGroup(notice);
    group.setFrames({shownOn, shownOn});
    addPlaque(studio, group, frame, 15);
    Canvas sign(centred(badge, 24, 24));
    sign.circle(badge, 11, Paint::down({{0, 0xF0404D}, {1, 0xB3141F}}))
        .boxOutline(centred(badge, 22, 22), 11, Paint(white, 0.85), 1.5);
    addShape(studio, group, sign);
    addText(group, centred(badge, 22, 22), outlinedStyle(15, 0x6B0A10), "!");
    addText(group, {frame.x + 34, frame.y + 4, frame.width - 42, frame.height - 8},
            aligned(readoutStyle(studio.theme, 15), Align::Centre), "Progress cannot be saved right now");
}

/// Frame "lobby" lies on the carpet between the lobby's foot buttons, above the small print and below the retry
/// dialog, where it hides nothing of the lobby or of the login panel. Frame "machine" lies across the top of the reel
/// frame, on either HUD, clear of the home button, where it hides no control.
void addSaveNotice(const Studio& studio, Container& screen) {
    Clip& notice = addClip(studio, screen, "savenotice", 2);
    // Play goes on beneath it.
    notice.setTouchable(false);
    drawSaveNotice(studio, notice, {240, 526, 320, 30}, 1);
    drawSaveNotice(studio, notice, {252, 90, 296, 30}, 2);
    notice.setLabel("lobby", 1);
    notice.setLabel("machine", 2);
    notice.stop();
}

} // namespace

Animation& addSpinner(const Studio& studio, Container& parent, Point centre) {
    constexpr int lights = 10;
    Canvas ring(centred({}, 52, 52));
    for (int light = 1; light <= lights; ++light) {
        const double share = static_cast<double>(light) / lights;
        const double angle = 2 * std::numbers::pi * share;
        ring.circle({19 * std::cos(angle), 19 * std::sin(angle)}, 2 + 3 * share,
                    {mixed(deepGold, paleGold, share), 0.25 + 0.75 * share});
    }
    Animation& spinner = addAnimation(studio, parent, centre);
    spinner.setTouchable(false);
    Shape& shape = addShape(studio, spinner, ring);
    spinner.setMotion([&shape](int age) { shape.setPose(zoomed(1, age % 30 * 12)); });
    return spinner;
}

void addOverlays(const Studio& studio, Container& screen) {
    addLoadingDialog(studio, screen);
    addPauseDialog(studio, screen);
    addOptionsMenu(studio, screen);
    addSaveNotice(studio, screen);
}

void drawLoginRetryDialog(const Studio& studio, Clip& clip) {
    constexpr Rect words{retryFrame.x + 110, retryFrame.y + 36, 182, 46};
    addDialogFrame(studio, clip, retryFrame, "No Connection");
    addIllustration(studio, clip, "offline", {retryFrame.x + 12, words.y, 98, 98});
    addText(clip, words, bodyStyle(16), "The server cannot be reached.");
    addButton(studio, clip, "retrybtn", moved(words, 0, 52), {.kind = ButtonKind::Primary, .caption = "RETRY"});
}

void drawServiceSheet(const Studio& studio, Clip& clip) {
    constexpr Rect sheet{140, 140, 520, 320};
    constexpr Rect foot{162, 386, 476, 52};
    addScrim(studio, clip, 0.78);
    addPanel(studio, clip, sheet, 20, 16);
    addPicture(studio, clip, "icon.svg", {160, 156, 56, 56});
    addField(clip, "title", {226, 156, 412, 56}, aligned(readoutStyle(studio.theme, 26), Align::Left), "Zingaroo");
    addWell(studio, clip, {foot.x, 220, foot.width, 112});
    addField(clip, "body", {foot.x + 14, 226, foot.width - 28, 100}, bodyStyle(19, Align::Left), {});
    TextStyle note = bodyStyle(15, Align::Left);
    note.color = lighter(studio.theme.button, 0.75);
    addField(clip, "note", {foot.x + 14, 338, foot.width - 28, 42}, note, {});

    // They line up from the right, so the first two keep their places on both frames.
    const auto add = [&](int number, ButtonKind kind, std::string caption) -> Button& {
        return addButton(studio, clip, numbered("button", number), columnOf(foot, 3 - number, 3, 8),
                         {.kind = kind, .caption = std::move(caption), .captionSize = 18, .radius = 14});
    };
    add(1, ButtonKind::Primary, "OK");
    add(2, ButtonKind::Ordinary, "Cancel");
    add(3, ButtonKind::Ordinary, "Later").setFrames({2, 2});
    clip.setTotalFrames(2);
    clip.stop();
}

} // namespace zingaroo::art
