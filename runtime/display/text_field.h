#pragma once

#include "runtime/display/display_object.h"

#include <string_view>

namespace zingaroo {

enum class Align { Left, Centre, Right };

/// How a text is set. Sizes are in stage units.
struct TextStyle {
    std::string font = "Lato";
    int weight = 700; ///< 400 regular, 700 bold, 900 black
    double size = 16;
    /// A text too large for its box shrinks down to this size, and is then cut short with an ellipsis.
    double minimumSize = 14;
    Align align = Align::Centre;
    /// Whether long lines break between words. A line feed always breaks.
    bool wrap = false;
    Rgb color = 0xFFFFFF;
    /// When set, each line is filled with a gradient from `color` down to this.
    std::optional<Rgb> lowerColor = {};
    double outlineWidth = 0; ///< Outside the letters.
    Rgb outlineColor = 0;
    double depth = 0; ///< How far the letters are raised: the outline colour extends this far below them.
};

/// Whether a field shows its text on several lines, or keeps to one.
enum class Lines { One, Many };

/// The text as it may be shown, whoever wrote it: without control characters, which would show as boxes, and without
/// the characters that embed, override or isolate a direction of writing (U+202A to U+202E, U+2066 to U+2069), which
/// can turn a whole title around. Bytes that are no UTF-8 become U+FFFD.
///
/// A line feed, and the line and paragraph separators U+2028 and U+2029, which would end the line that is drawn and
/// hide the rest, become line feeds where the field has `Lines::Many` and spaces where it keeps to `Lines::One`.
///
/// Every other character stays: accents, emoji and their joiners, and right-to-left letters with the marks U+200E,
/// U+200F and U+061C, which such text needs and which move no more than the spaces and signs beside them.
std::string plainText(std::string_view text, Lines lines);

/// What a key does to the text being edited.
enum class EditKey { Backspace, Delete, Left, Right, Home, End };

/// Plain UTF-8 text, centred vertically in a box that starts at the field's origin.
class TextField final : public DisplayObject {
public:
    TextField(double width, double height, TextStyle style, std::string text = {});

    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }
    Rect localBounds(Strokes) const override { return box_; }

    const TextStyle& style() const { return style_; }
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// In plain decimal digits.
    void setNumber(std::int64_t number);
    /// The text read as a whole number; 0 if it is none.
    std::int64_t number() const;

    /// A masked field shows a dot for each character.
    bool masked() const { return masked_; }
    void setMasked(bool masked);

    /// An editable field takes the keyboard when it is tapped. It keeps to one line, which scrolls.
    bool editable() const { return editable_; }
    void setEditable(bool editable);
    /// While it has the keyboard: the caret's offset in the text, in bytes.
    std::optional<std::size_t> caret() const { return caret_; }
    void setFocused(bool focused);
    /// Inserts the text's `plainText` at the caret, on one line, only up to a length that no login needs more of.
    void type(std::string_view text);
    void edit(EditKey key);

private:
    std::size_t characterBefore(std::size_t offset) const;
    std::size_t characterAfter(std::size_t offset) const;

    Rect box_;
    TextStyle style_;
    std::string text_;
    std::optional<std::size_t> caret_;
    bool masked_ = false;
    bool editable_ = false;
};

} // namespace zingaroo
