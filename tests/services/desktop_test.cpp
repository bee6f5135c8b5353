/*
 * Runs the browser, shortcuts, sharing, notifications and credentials of the desktop, and checks
 * what they would hand to the system. Shortcuts go into a temporary folder, opened addresses are
 * only recorded, and the levels of reported statuses are gathered in a list. Tests compare whole
 * lists, so an extra file, address or status fails them as well as a missing one.
 */
#include "platform/desktop/desktop_browser.h"
#include "platform/desktop/desktop_extension.h"
#include "platform/desktop/keychain_credentials.h"
#include "platform/storage/atomic_file.h"
#include "tests/harness/file_tree.h"
#include "tests/services/fakes.h"
#include "tests/services/sandbox.h"

#include <QImage>
#include <gmock/gmock.h>

#include <sys/stat.h>

namespace zingaroo::services_test {
namespace {

using namespace platform;
using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Desktop : public testing::Test {
protected:
    // The extension is a temporary that is gone once the context is returned. Contexts made here
    // share the folder, the opener and the list of statuses, and differ only in the program that
    // the game's shortcut starts.
    std::unique_ptr<NativeContext> contextFor(const std::filesystem::path& program) {
        return DesktopExtension(Shortcuts(applications, program), notifications, opener)
            .createContext("", "", [this](const std::string& level, const std::string&) { statuses.push_back(level); });
    }

    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            if (!entry.is_directory())
                found.push_back(entry.path());
        }
        return found;
    }

    /// The lines of the one file that has been made, which must be a valid entry in the applications folder.
    std::vector<std::string> onlyEntry() const {
        EXPECT_EQ(files().size(), 1U);
        // With no file at all, at throws and ends the test here, where an index would read past
        // the end.
        const std::filesystem::path file = files().at(0);
        EXPECT_EQ(file.parent_path(), applications);
        // Needs desktop-file-validate on the machine: when it cannot be started, execute returns a
        // negative number and this fails too.
        EXPECT_EQ(QProcess::execute("desktop-file-validate", {file.c_str()}), 0);
        std::vector<std::string> lines;
        std::istringstream text(readFile(file).text);
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    TemporaryFolder folder;
    std::filesystem::path applications = folder.path() / "share/applications";
    RecordingLog log;
    DesktopNotifications notifications{log};
    std::vector<std::string> opened;
    std::vector<std::string> statuses;
    // Reports success, so an error status in these tests does not come from the opening itself.
    LinkOpener opener = [this](const QUrl& url) {
        opened.push_back(url.toEncoded().toStdString());
        return true;
    };
    // Declared last because members are initialised in order, and contextFor uses the folder, the
    // notifications and the opener above.
    std::unique_ptr<NativeContext> native = contextFor("/opt/zingaroo");
};

TEST_F(Desktop, TheBrowserOpensWebAddressesOnly) {
    DesktopBrowser browser(log, opener);
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "https:", "--help",
                            "http://example.org/", "HTTPS://example.org/a b\""})
        browser.open(url);
    // The scheme comes out in lower case, and the space and the quote percent-encoded. "https:" is
    // refused for want of a host.
    EXPECT_THAT(opened, ElementsAre("http://example.org/", "https://example.org/a%20b%22"));
}

TEST_F(Desktop, TheGamesShortcutQuotesItsProgram) {
    contextFor(R"(/my games/100%/$a`b"c\d)")->createShortcut(1, "Zingaroo", "", "");
    // Two layers of quoting show here. Inside quotes, $, the backtick, the double quote and the
    // backslash each get a backslash; then the entry file's own escaping doubles every backslash,
    // so $ becomes \\$ and one backslash becomes four. The percent sign is doubled because a
    // single one starts a field code.
    EXPECT_THAT(onlyEntry(), Contains(R"(Exec="/my games/100%%/\\$a\\`b\\"c\\\\d")"));
    native->deleteShortcut(1, "");
    // The file is already gone, and deleting it again is still no error.
    native->deleteShortcut(1, "");
    EXPECT_THAT(files(), IsEmpty());
    EXPECT_THAT(statuses, IsEmpty());
}

TEST_F(Desktop, NoLabelLinkOrIconAddsAKeyACommandOrAPath) {
    // Name and address are what the entry must hold. In a label, line breaks and other control
    // characters become spaces, the ends are trimmed and a byte that is not UTF-8 becomes U+FFFD.
    // In a link, a line break becomes %0A and then %%0A, so that no field code is left; the name
    // keeps its %f, as field codes count only in Exec.
    const struct {
        std::string label, link, name, address;
    } cases[] = {
        {"A\nExec=evil\r[B]", "https://e.org/\nExec=evil", "A Exec=evil [B]", "https://e.org/%%0AExec=evil"},
        {"../../x\\n\\", "https://e.org/../../x", R"(../../x\\n\\)", "https://e.org/../../x"},
        {" é\0\xFF\x1B"s, "http://e.org/\" ;`a` $(b)\\", "é \uFFFD",
         R"(http://e.org/%%22%%20;%%60a%%60%%20\\$(b)%%5C)"},
        {"%f", "https://e.org/?a=%f0&b='c'#d", "%f", "https://e.org/?a=%%F0&b='c'#d"},
    };
    for (const auto& [label, link, name, address] : cases) {
        // The label is passed as the icon too, and still the Icon line keeps its fixed name.
        native->createShortcut(2, label, link, label);
        EXPECT_THAT(onlyEntry(), ElementsAre("[Desktop Entry]", "Type=Application", "Categories=Game;", "Name=" + name,
                                             "Icon=applications-games", "Exec=xdg-open \"" + address + '"'));
        // Has to remove the file, since onlyEntry expects a single one in the next round.
        native->deleteShortcut(2, link);
    }
    EXPECT_THAT(statuses, IsEmpty());
}

TEST_F(Desktop, AShortcutThatCannotBeMadeIsAnErrorStatus) {
    for (const char* link : {"", "file:///bin/sh", "--manual"})
        native->createShortcut(2, "Link", link, "");
    native->createShortcut(1, " \n", "", "");
    EXPECT_THAT(files(), IsEmpty());
    // A plain file in this place keeps the folder from being made, so even a good label fails.
    replaceFile(applications, "a file in the folder's place");
    native->createShortcut(1, "Zingaroo", "", "");
    // Three links, the blank label and the blocked folder make five.
    EXPECT_EQ(statuses, std::vector<std::string>(5, "error"));
}

TEST_F(Desktop, NoShortcutIsWrittenThroughALinkNorOverAnythingButAFile) {
    const std::filesystem::path outside = folder.path() / "outside";
    // The name that the game's shortcut gets, so each case puts its obstacle exactly where the
    // entry would be written.
    const std::filesystem::path entry = applications / "zingaroo-shortcut.desktop";
    ASSERT_TRUE(replaceFile(outside / "notes", "mine\n"));
    std::filesystem::create_directories(outside / "folder");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link to a file of the user's", [&] { std::filesystem::create_symlink(outside / "notes", entry); }},
        {"a link to a new name", [&] { std::filesystem::create_symlink(outside / "new.desktop", entry); }},
        {"a link to a name in no folder", [&] { std::filesystem::create_symlink(outside / "gone/a.desktop", entry); }},
        {"a link to a folder", [&] { std::filesystem::create_symlink(outside / "folder", entry); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directories(entry / "inside"); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(applications);
        std::filesystem::create_directories(applications);
        make();
        // Taken once the obstacle is in place and over the whole folder, so that a change behind a
        // link, in outside, shows as well.
        const auto asItWas = harness::fileTree(folder.path());
        statuses.clear();
        native->createShortcut(1, "Zingaroo", "", "");
        native->deleteShortcut(1, "");
        EXPECT_EQ(harness::fileTree(folder.path()), asItWas);
        // One error from creating and one from deleting: the obstacle is not removed either.
        EXPECT_THAT(statuses, ElementsAre("error", "error"));
    }

    // A link to a folder on the way is where the user keeps the folder.
    std::filesystem::remove_all(applications);
    // Only the entry itself must not be a link. The old folder had to go first, as create_symlink
    // fails on a name in use.
    std::filesystem::create_symlink(outside / "folder", applications);
    native->createShortcut(1, "Zingaroo", "", "");
    EXPECT_TRUE(readFile(outside / "folder/zingaroo-shortcut.desktop").text.starts_with("[Desktop Entry]\n"));
}

TEST_F(Desktop, SharingAddsNoFieldsAndOpensNothingButPictures) {
    const std::string picture = folder.path() / "win.png";
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    ASSERT_TRUE(pixel.save(picture.c_str()));
    // A real picture with the wrong ending, and below it a script with the ending of a picture:
    // neither may be opened, so name and content must both fit.
    std::filesystem::copy(picture, folder.path() / "picture.desktop");
    replaceFile(folder.path() / "script.png", "#!/bin/sh\n");

    native->shareText("a&bcc=x", "b\n&attach=y", "");
    native->sendSMS("c#d", "+1?body=z");
    native->sendSMS("e", std::nullopt);
    for (const char* name : {"win.png", "picture.desktop", "script.png", "missing.png"})
        native->shareImage(folder.path() / name, "");

    // The & and = of the texts are percent-encoded and so cannot start a field of their own:
    // a&bcc=x stays within the subject. Without a number, the address has nothing between sms: and
    // the question mark.
    EXPECT_THAT(opened, ElementsAre("mailto:?subject=a%26bcc%3Dx&body=b%0A%26attach%3Dy",
                                    "sms:+1%3Fbody%3Dz?body=c%23d", "sms:?body=e", "file://" + picture));
    EXPECT_EQ(statuses, std::vector<std::string>(3, "error"));
}

TEST_F(Desktop, WithoutABusNothingIsShownOrStored) {
    notifications.post("code", {});
    ASSERT_TRUE(waitUntil([&] { return !log.lines.empty(); }));
    EXPECT_THAT(log.lines[0], HasSubstr("could not be shown"));

    KeychainCredentials credentials(log);
    // Empty until the callback comes, which keeps "no answer yet" apart from a failed write and an
    // empty password.
    std::optional<bool> stored;
    std::optional<std::string> password;
    credentials.write("", "secret", [&](bool result) { stored = result; });
    credentials.read("", [&](const std::string& result) { password = result; });
    // Waits for the read alone, so the write, asked for first, must have been answered by then;
    // otherwise stored is still empty and the check below fails.
    ASSERT_TRUE(waitUntil([&] { return password.has_value(); }));
    EXPECT_EQ(stored, false);
    EXPECT_EQ(password, "");
}

} // namespace
} // namespace zingaroo::services_test
