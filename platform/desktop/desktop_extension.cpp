/*
 * Passes each call on a context to one of three helpers: the shortcuts, the notifications, or the
 * opener, which gets a URL built here. A failed shortcut or opening reaches the listener as an
 * "error" status, while a toast reports nothing.
 */
#include "platform/desktop/desktop_extension.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace zingaroo::platform {
namespace {

using namespace std::chrono_literals;

// Action 1 ignores the address and gives a default link. Creating and deleting both use this, so
// that the same arguments lead to the same link.
Shortcuts::Link linkOf(int action, const std::string& url) {
    constexpr int opensApp = 1;
    return action == opensApp ? Shortcuts::Link() : url;
}

// Escapes what would otherwise end a field of the URL: "a&b c" becomes "a%26b%20c". The characters
// in `kept` stay as they are.
QByteArray escaped(const std::string& text, const QByteArray& kept = {}) {
    return QByteArray::fromStdString(text).toPercentEncoding(kept);
}

/// Opening a file may run it, and handlers go by its name or by its content, so both must be a picture's.
bool isPicture(const QFileInfo& file) {
    // Refuses a folder or a missing file before its type is looked up.
    if (!file.isFile())
        return false;
    const QMimeDatabase types;
    const QMimeType type = types.mimeTypeForFile(file, QMimeDatabase::MatchContent);
    // The name must stand for the very type found in the content, so a JPEG picture named ".png"
    // is refused too.
    return (type.name() == u"image/png" || type.name() == u"image/jpeg") &&
           type == types.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
}

class DesktopContext final : public NativeContext {
public:
    DesktopContext(Shortcuts shortcuts, DesktopNotifications& notifications, LinkOpener opener,
                   NativeExtension::StatusListener listener)
        : shortcuts_(std::move(shortcuts)), notifications_(notifications), opener_(std::move(opener)),
          listener_(std::move(listener)) {}

    void createShortcut(int action, const std::string& label, const std::string& url,
                        const std::string& iconRes) override {
        if (const auto failure = shortcuts_.create(linkOf(action, url), label, iconRes))
            fail("The shortcut could not be created: " + *failure);
    }

    void deleteShortcut(int action, const std::string& url) override {
        if (const auto failure = shortcuts_.remove(linkOf(action, url)))
            fail("The shortcut could not be removed: " + *failure);
    }

    void shareText(const std::string& subject, const std::string& text, const std::string&) override {
        // The parts are escaped already, so the address is parsed as encoded.
        open(QUrl::fromEncoded("mailto:?subject=" + escaped(subject) + "&body=" + escaped(text)));
    }

    void shareImage(const std::string& imgPath, const std::string&) override {
        const QFileInfo file(QString::fromStdString(imgPath));
        if (isPicture(file))
            open(QUrl::fromLocalFile(file.absoluteFilePath()));
        else
            fail("Not a PNG or JPEG file: " + imgPath);
    }

    void toast(const std::string& text, bool showForLong) override {
        notifications_.showBriefly(text, showForLong ? 3500ms : 2000ms);
    }

    void sendSMS(const std::string& text, const std::optional<std::string>& recipient) override {
        // The plus sign of an international number is kept. Without a recipient the address begins
        // "sms:?body=".
        open(QUrl::fromEncoded("sms:" + escaped(recipient.value_or(""), "+") + "?body=" + escaped(text)));
    }

private:
    void open(const QUrl& url) {
        // The message names only the scheme, so the shared text and the recipient stay out of it.
        if (!opener_(url))
            fail("No program handles \"" + url.scheme().toStdString() + ":\" addresses");
    }

    void fail(const std::string& message) const { listener_("error", message); }

    Shortcuts shortcuts_;
    // Held by reference, unlike the other members, so it has to outlive the context.
    DesktopNotifications& notifications_;
    LinkOpener opener_;
    NativeExtension::StatusListener listener_;
};

} // namespace

// The extension's id and the context type make no difference: each call gives a new context of the
// same kind, with its own copies of the shortcuts and the opener.
std::unique_ptr<NativeContext> DesktopExtension::createContext(const std::string&, const std::string&,
                                                               StatusListener listener) {
    return std::make_unique<DesktopContext>(shortcuts_, notifications_, opener_, std::move(listener));
}

} // namespace zingaroo::platform
