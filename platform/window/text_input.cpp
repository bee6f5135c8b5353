/*
 * Turns key presses and input method events into edits of the focused field, and tells the input
 * method about that field. When the field or its revision has changed, updateInputMethod asks the
 * input method to query again, and such queries come in through handle and are answered from the
 * field's present state. The field is looked up anew in each step, and there is none while input
 * is disabled.
 */
#include "platform/window/text_input.h"

#include "runtime/display/text_field.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

namespace zingaroo::platform {
namespace {

std::optional<EditKey> editKeyOf(int key) {
    switch (key) {
    case Qt::Key_Backspace: return EditKey::Backspace;
    case Qt::Key_Delete: return EditKey::Delete;
    case Qt::Key_Left: return EditKey::Left;
    case Qt::Key_Right: return EditKey::Right;
    case Qt::Key_Home: return EditKey::Home;
    case Qt::Key_End: return EditKey::End;
    default: return std::nullopt;
    }
}

bool typesText(const QKeyEvent& key) {
    // Control and Alt together stand for AltGr on some keyboards; either alone makes a shortcut.
    const bool shortcut = key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
    // Control+C counts as a shortcut, while Control+Alt+Q, with both flags set, may type the
    // character that AltGr gives. Return, Backspace and the like carry control characters as their
    // text, which are turned down here so that press can treat them as keys.
    return !shortcut && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control;
}

void repeat(TextField& field, EditKey key, int times) {
    for (; times > 0; --times)
        field.edit(key);
}

} // namespace

bool TextInput::handle(QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: return enabled_() && press(static_cast<const QKeyEvent&>(event));
    // Input method events count as used up even without a field: commit then drops the text, and
    // answer reports that input is off.
    case QEvent::InputMethod: commit(static_cast<const QInputMethodEvent&>(event)); return true;
    case QEvent::InputMethodQuery: answer(static_cast<QInputMethodQueryEvent&>(event)); return true;
    default: return false;
    }
}

void TextInput::updateInputMethod() {
    const TextField* focused = field();
    // No field is recorded as null with revision 0, which equals the initial state, so nothing is
    // sent until a field first gains the focus.
    const Announced former = std::exchange(announced_, {focused, focused ? focused->revision() : 0});
    if (announced_ == former)
        return;
    QInputMethod& inputMethod = *QGuiApplication::inputMethod();
    inputMethod.update(Qt::ImQueryAll);
    // An edit within the same field only needs the update above. A reset would throw away what is
    // being composed, so it is kept for a change of field.
    if (focused != former.field) {
        inputMethod.reset();
        inputMethod.setVisible(focused != nullptr);
    }
}

void TextInput::offerKeyboard() const {
    if (field())
        QGuiApplication::inputMethod()->show();
}

bool TextInput::press(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Tab) {
        stage_.focusNext();
        // Tab counts as used up only if a field has the focus after the move.
        return field() != nullptr;
    }
    // Asked for before the field is, since other events may be handled while the clipboard's owner answers.
    const bool pastes = field() && key.matches(QKeySequence::Paste);
    const QString text = pastes ? QGuiApplication::clipboard()->text().trimmed() : key.text();
    TextField* focused = field();
    if (!focused)
        return false;
    if (pastes || typesText(key))
        focused->type(text.toStdString());
    else if (const auto editKey = editKeyOf(key.key()))
        focused->edit(*editKey);
    else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        QGuiApplication::inputMethod()->hide();
    else
        return false;
    return true;
}

void TextInput::commit(const QInputMethodEvent& event) {
    TextField* focused = field();
    if (!focused)
        return;
    // On-screen keyboards erase and correct by replacing a stretch around the caret.
    repeat(*focused, event.replacementStart() < 0 ? EditKey::Left : EditKey::Right, std::abs(event.replacementStart()));
    // To replace the three characters before the caret, the event has start -3 and length 3: the
    // caret goes left three times, three characters are deleted ahead of it, and the new text is
    // typed there.
    repeat(*focused, EditKey::Delete, event.replacementLength());
    focused->type(event.commitString().toStdString());
}

void TextInput::answer(QInputMethodQueryEvent& query) const {
    const TextField* focused = field();
    query.setValue(Qt::ImEnabled, focused != nullptr);
    if (!focused)
        return;
    // The fields hold logins, which must be neither corrected nor learnt.
    Qt::InputMethodHints hints = Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData;
    query.setValue(Qt::ImHints, hints.setFlag(Qt::ImhHiddenText, focused->masked()).toInt());

    // The field counts its caret in bytes of UTF-8, Qt in UTF-16 units. After a leading "é" the
    // caret is at 2, and converting just those two bytes gives a string of size 1.
    const qsizetype caret = QString::fromStdString(focused->text().substr(0, focused->caret().value_or(0))).size();
    const QString text = QString::fromStdString(focused->text());
    // The mask has as many characters as the text, so the caret position fits either.
    query.setValue(Qt::ImSurroundingText, focused->masked() ? QString(text.size(), '*') : text);
    query.setValue(Qt::ImCursorPosition, static_cast<int>(caret));
    // An anchor equal to the cursor means that nothing is selected.
    query.setValue(Qt::ImAnchorPosition, static_cast<int>(caret));

    const Transform toWindow{.a = window_.width() / Stage::width, .d = window_.height() / Stage::height};
    // The bounds go from the field's own coordinates to the stage's and then to the window's.
    const Rect box = focused->toStage().then(toWindow).map(focused->localBounds(Strokes::Included));
    query.setValue(Qt::ImCursorRectangle, QRectF(box.x, box.y, box.width, box.height));
}

} // namespace zingaroo::platform
