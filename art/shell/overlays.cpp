#include "art/shell/screens.h"

namespace zingaroo::art {
namespace {

/// Dims the whole stage and takes its touches.
void addScrim(const Studio& studio, Container& parent, double opacity) {
    Canvas canvas(wholeStage);
    addShape(studio, parent, canvas.box(wholeStage, 0, {inkOf(studio.theme), opacity}));
}

void addLoadingDialog(const Studio& studio, Container& screen) {
    Clip& dialog = addClip(studio, screen, "loadingdialog");
    addPanel(studio, dialog, {250, 228, 300, 132}, 22, 20);
    addIllustration(studio, dialog, "mascot", {262, 238, 80, 112});
    addSpinner(studio, dialog, {440, 274});
    addField(dialog, "loadtxt", {344, 306, 192, 36}, readoutStyle(studio.theme, 22), "Loading...");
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
