/*
 * Drives TessalyExtension with fakes for the system, the store, the documents and the native side,
 * then checks what it left in them: the text of the shortcuts file, the store's record and the
 * calls made. Shortcuts are remembered in two places, the file and the record, and many tests turn
 * on which of them is asked. Restarting builds a new extension over the same fakes, to show what
 * outlasts the old one. The last test uses SharedPreferences directly.
 */
#include "shell/extension/tessaly_extension.h"

#include "tests/services/fakes.h"

#include <gmock/gmock.h>

namespace zingaroo::services_test {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int app = TessalyExtension::SHORTCUT_ACTION_APP;
constexpr int web = TessalyExtension::SHORTCUT_ACTION_URL;

// Compared byte for byte, so the indentation and the missing line break at the end both count.
constexpr const char* freshFile = R"(<?xml version="1.0" encoding="utf-8"?>
<preferences>
  <data version="1"/>
  <installedShortcuts/>
</preferences>)";

struct NamedSystem final : Application {
    void listen(ApplicationEvents) override {}
    void setFrameRate(int) override {}
    void setKeepAwake(bool) override {}
    void hintCollectionPause(double) override {}
    void exit(int) override {}
    ScreenSize fullScreenSize() const override { return {}; }
    std::string cpuArchitecture() const override { return {}; }
    std::string operatingSystem() const override { return name; }

    // Read at each call, so a test can change it after the extension has been made.
    std::string name = "GNU/Linux 6.1";
};

struct MemoryDocuments final : Documents {
    FileContent read(const std::string& path) override {
        if (!readable)
            return {FileContent::Status::Failed, "Denied"};
        // Asks contains first, because files[path] alone would add an empty file and a mere read
        // would count as a change.
        return files.contains(path) ? FileContent{FileContent::Status::Read, files[path]}
                                    : FileContent{FileContent::Status::Missing};
    }

    bool write(const std::string& path, std::string_view bytes) override {
        // A refused write leaves the old content as it was.
        if (writable)
            files[path] = bytes;
        return writable;
    }

    std::string_view lineEnding() const override { return ending; }

    std::map<std::string, std::string> files;
    std::string ending = "\n";
    bool readable = true;
    bool writable = true;
};

struct RecordingNative final : NativeExtension {
    using Text = const std::string&;

    struct Context final : NativeContext {
        explicit Context(std::vector<std::string>& record) : calls(record) {}

        void createShortcut(int action, Text label, Text url, Text icon) override {
            // The parts are joined without separators: "create 1Cicon" is action 1, label C, no
            // address and the icon "icon".
            calls.push_back("create " + std::to_string(action) + label + url + icon);
        }
        void deleteShortcut(int action, Text url) override {
            calls.push_back("delete " + std::to_string(action) + url);
        }
        void shareText(Text subject, Text text, Text title) override {
            calls.push_back("text " + subject + text + title);
        }
        void shareImage(Text path, Text title) override { calls.push_back("image " + path + title); }
        void toast(Text text, bool forLong) override { calls.push_back((forLong ? "long " : "short ") + text); }
        void sendSMS(Text text, const std::optional<std::string>& to) override {
            // The dash marks a missing number, as distinct from an empty one.
            calls.push_back("sms " + text + to.value_or("-"));
        }

        // Refers to the list of the enclosing RecordingNative, so the calls remain after a context
        // is disposed of.
        std::vector<std::string>& calls;
    };

    std::unique_ptr<NativeContext> createContext(Text id, Text type, StatusListener listener) override {
        contexts.push_back(id + type);
        // Holds the listener of the latest context only, through which a test plays the native
        // side's reports.
        status = std::move(listener);
        return std::make_unique<Context>(calls);
    }

    std::vector<std::string> contexts;
    std::vector<std::string> calls;
    StatusListener status;
};

class Extension : public testing::Test {
protected:
    Extension() { restart(); }

    void restart() {
        store.restart();
        // Destroys the old extension and builds one that knows nothing but what the store and the
        // documents kept.
        extension.emplace(system, store, log, &documents, &native);
    }

    bool createLink(const std::string& url, bool force = false) {
        return extension->createShortcut(web, "L", url, "", force);
    }

    // Makes an empty file if there is none, so it must not be called before untouched. Tests also
    // assign to it, to plant a file that someone else wrote.
    std::string& file() { return documents.files["quillory/quillorySharedShortcuts.xml"]; }
    bool untouched() const { return store.records.empty() && documents.files.empty() && native.contexts.empty(); }

    NamedSystem system;
    MemoryStore store;
    RecordingLog log;
    MemoryDocuments documents;
    RecordingNative native;
    std::optional<TessalyExtension> extension;
};

TEST_F(Extension, OnAnotherSystemItOnlyLogs) {
    system.name = "Windows 10";
    extension->toast("hi", true);
    // The call itself is logged even though nothing is shown.
    EXPECT_THAT(log.lines, ElementsAre("DEBUG: called TessalyExtension.toast", "- text: hi", "- showForLong: true"));
    extension->init();
    extension->shareText("a", "b", "c");
    extension->shareImage("a", "b");
    extension->sendSMS("a");
    // Joined by ||, so that a single true fails the line.
    EXPECT_FALSE(extension->createShortcut(app, "Zingaroo") || extension->deleteShortcut(app));
    EXPECT_TRUE(untouched());
}

TEST_F(Extension, BadArgumentsOpenNothing) {
    EXPECT_FALSE(extension->createShortcut(app, "") || extension->createShortcut(3, "Zingaroo"));
    EXPECT_FALSE(extension->deleteShortcut(0) || extension->deleteShortcut(web, "") ||
                 extension->deleteShortcut(web, "a b"));
    EXPECT_TRUE(untouched());
}

TEST_F(Extension, TheAppShortcutIsMadeOnceUnlessForcedOrDeleted) {
    EXPECT_TRUE(extension->createShortcut(app, "A"));
    // The game's own shortcut is remembered in the store; the file only gets its empty form.
    EXPECT_EQ(file(), freshFile);
    EXPECT_EQ(store.records.at("localConfig").saved["installedAppShortcut"], Value(true));
    restart();
    // The record outlasts the restart and refuses B. Force passes over it for C, and the deletion
    // clears it, so D is made without force.
    EXPECT_FALSE(extension->createShortcut(app, "B"));
    EXPECT_TRUE(extension->createShortcut(app, "C", "", "icon", true));
    EXPECT_TRUE(extension->deleteShortcut(app));
    restart();
    EXPECT_TRUE(extension->createShortcut(app, "D"));
    EXPECT_THAT(native.calls, ElementsAre("create 1A", "create 1Cicon", "delete 1", "create 1D"));
}

TEST_F(Extension, LinksAreListedByKeyWithThePlatformsLineEnding) {
    documents.ending = "\r\n";
    EXPECT_TRUE(createLink("https://e.org/?é"));
    // Twelve of these characters become an underscore each in the key, while the backslash and the
    // equals sign stay.
    EXPECT_TRUE(createLink("<>&\"'`%;:,?#\\="));
    EXPECT_EQ(file(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                      "<preferences>\r\n"
                      "  <data version=\"1\"/>\r\n"
                      "  <installedShortcuts>\r\n"
                      "    <shortcut>https_//e.org/_é</shortcut>\r\n"
                      "    <shortcut>____________\\=</shortcut>\r\n"
                      "  </installedShortcuts>\r\n"
                      "</preferences>");
    restart();
    // Differs from the first link only in # for ?, which gives the same key, so it counts as
    // already listed.
    EXPECT_FALSE(createLink("https://e.org/#é"));
    // Force skips the list in the file but not the store's record; only once that is emptied below
    // does the link go through.
    EXPECT_FALSE(createLink("https://e.org/?é", true)) << "the record knows it too";
    store.records.at("localConfig").data = {};
    EXPECT_TRUE(createLink("https://e.org/?é", true));
}

TEST_F(Extension, EveryLinkIsKnownAgainOrRefused) {
    // Spaces, line breaks and U+0085 are what an XML reader may trim or change. They have to come
    // back exactly, or the link would not be recognised after the restart; " a " and "a" must also
    // stay two links.
    for (const std::string url : {" ", " a ", "a", "a\r\nb\t", "\n", "]]", "\u0085\U0010FFFF"}) {
        EXPECT_TRUE(createLink(url)) << url;
        restart();
        EXPECT_FALSE(createLink(url)) << url;
    }
    const std::string before = file();
    // XML 1.0 cannot hold the zero byte, escape or U+FFFF. The others are not valid UTF-8: a stray
    // byte, an overlong form, a surrogate and a sequence cut short. Even force does not let them
    // in. The s suffix keeps the zero byte from ending its string.
    for (const std::string& url : {"a\0b"s, "\x1B"s, "\xFF"s, "\xC0\x80"s, "\xED\xA0\x80"s, "\xE2\x82"s, "\uFFFF"s})
        EXPECT_FALSE(createLink(url, true)) << url;
    EXPECT_EQ(file(), before);
}

TEST_F(Extension, DeletingTakesTheFirstEntryAndKeepsWhatOthersWrote) {
    // Written as another program might: with a byte order mark, single quotes, an unknown element
    // and the same link twice. Only the entry with n='1' goes; attributes and the unknown element
    // stay, in the usual layout.
    file() =
        "\uFEFF<preferences by='&lt;\"'><installedShortcuts><shortcut n='1'>a</shortcut><shortcut n='2'>a</shortcut>"
        "</installedShortcuts> <other> x <y/></other></preferences>\n";
    EXPECT_TRUE(extension->deleteShortcut(web, "a"));
    EXPECT_EQ(file(), R"(<?xml version="1.0" encoding="utf-8"?>
<preferences by="&lt;&quot;">
  <installedShortcuts>
    <shortcut n="2">a</shortcut>
  </installedShortcuts>
  <other>
    x
    <y/>
  </other>
</preferences>)");
    // A link that is in no list is still passed to the native side, and the call succeeds.
    EXPECT_TRUE(extension->deleteShortcut(web, "untracked"));
    EXPECT_THAT(native.calls, ElementsAre("delete 2a", "delete 2untracked"));
}

TEST_F(Extension, StrayTextInTheListIsWrittenAsItWillBeRead) {
    file() = "<preferences><installedShortcuts>\n stray<![CDATA[x]]>\n</installedShortcuts></preferences>";
    EXPECT_TRUE(createLink("a"));
    // The text and the CDATA section beside it are one run to a reader, so they are written as
    // one, trimmed and on a line of its own.
    EXPECT_THAT(file(), HasSubstr("<installedShortcuts>\n    strayx\n    <shortcut>a</shortcut>\n"));
}

TEST_F(Extension, AnUnreadableFileIsLeftAloneAndLinksNeedForce) {
    // Becomes 100,000 elements inside one another: well formed, but deep enough to exhaust the
    // stack of a reader that calls itself for each level. It has to be refused like the broken
    // files.
    std::string deep;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < 100'000; ++level)
            deep += tag;
    }
    for (const std::string& content : {""s, "text"s, "<a>"s, "<a/><b/>"s, "<a/>x"s, "<a b='' b=''/>"s, "<a>\xFF</a>"s,
                                       "<a>&#1;</a>"s, "<a b='&#xD800;'/>"s, deep}) {
        SCOPED_TRACE(content.substr(0, 20));
        file() = content;
        restart();
        // Without a readable list nobody can tell whether the link is known, so it is refused.
        // Force falls back on the store's record, which then refuses the second try.
        EXPECT_FALSE(createLink("a"));
        EXPECT_TRUE(createLink("a", true));
        EXPECT_FALSE(createLink("a", true));
        // Clears the record, so that the next content starts without this link.
        EXPECT_TRUE(extension->deleteShortcut(web, "a"));
        // Compares within EXPECT_TRUE, which keeps the 700,000 characters of the deep file out of
        // a failure message.
        EXPECT_TRUE(file() == content);
    }
    documents.readable = false;
    restart();
    EXPECT_FALSE(createLink("a"));
    EXPECT_THAT(log.lines, Contains("SharedPreferences.readXML() - Error, failed to open prefs XML "
                                    "'quillory/quillorySharedShortcuts.xml' file. Denied"));
}

TEST_F(Extension, AFailedWriteIsMadeUpForByTheNext) {
    EXPECT_TRUE(createLink("a"));
    documents.writable = false;
    // The shortcut is made although its entry cannot be saved; the entry is kept in memory. While
    // that failure stands, c is refused.
    EXPECT_TRUE(createLink("b"));
    EXPECT_FALSE(createLink("c"));
    documents.writable = true;
    // Writes the whole list from memory, which brings in b, leaves out a and shows that c was not
    // added. After this success c is accepted.
    extension->deleteShortcut(web, "a");
    EXPECT_THAT(file(), HasSubstr("<installedShortcuts>\n    <shortcut>b</shortcut>\n  </installedShortcuts>"));
    EXPECT_TRUE(createLink("c"));
}

TEST_F(Extension, WorksWithoutDocumentsAndNativeSide) {
    extension.emplace(system, store, log, nullptr, nullptr);
    extension->toast("unseen");
    EXPECT_TRUE(extension->createShortcut(app, "Zingaroo"));
    // Missing documents count like an unreadable file: a link needs force, while the game's
    // shortcut needs only the store.
    EXPECT_FALSE(createLink("a"));
    EXPECT_TRUE(createLink("a", true));
    EXPECT_TRUE(extension->deleteShortcut(web, "a"));
}

TEST_F(Extension, TheContextIsMadeOnDemandAndItsErrorsReachListeners) {
    extension->init();
    // Neither the constructor nor init makes a context; the first call that needs one does.
    EXPECT_THAT(native.contexts, IsEmpty());
    extension->shareText("a", "b", "c");
    extension->shareImage("a", "b");
    extension->dispose();
    extension->toast("a");
    extension->sendSMS("a", "b");
    EXPECT_THAT(native.calls, ElementsAre("text abc", "image ab", "short a", "sms ab"));
    // Two contexts for four calls: the first serves the two shares, and toast makes another after
    // dispose.
    EXPECT_EQ(native.contexts, std::vector<std::string>(2, "com.vrn.ane.tessalyextension"));

    std::vector<std::string> heard;
    TessalyExtension::ListenerId id{};
    extension->addEventListener("other", [&](const TessalyExtensionEvent&) { heard.emplace_back("other"); });
    // The handler takes id by reference, since it is assigned only after the handler has been
    // handed over. It removes itself while it runs and then still uses heard, so the extension
    // must keep it alive until it returns.
    id = extension->addEventListener(TessalyExtensionEvent::TYPE_ERROR, [&](const TessalyExtensionEvent& event) {
        extension->removeEventListener(event.type, id);
        heard.push_back(event.type);
    });
    // Of the native side's statuses, only the level "error" becomes an event.
    native.status("status", "");
    EXPECT_THAT(heard, IsEmpty());
    native.status("error", "");
    // Nobody hears this one, as the handler has removed itself.
    native.status("error", "");
    EXPECT_THAT(heard, ElementsAre("error"));
}

TEST_F(Extension, PropertiesAreWrittenByFlushAlone) {
    SharedPreferences preferences(documents, log);
    // The constructor has already written the file, or at would throw. A map's elements stay in
    // place, so this reference shows each later write.
    const std::string& written = documents.files.at("quillory/quillorySharedPreferences.xml");
    EXPECT_TRUE(preferences.setProperty("name", " <\"\n") && preferences.setProperty("level", 3, "game"));
    // Setting false or an empty text removes the property, so reading it gives the caller's
    // default.
    for (const Value& removal : {Value(false), Value("")}) {
        preferences.setProperty("flag", true);
        EXPECT_EQ(preferences.getProperty("flag"), "true");
        preferences.setProperty("flag", removal);
        EXPECT_EQ(preferences.getProperty("flag", "none"), "none");
    }
    // Refused are a name with a space, a group that is no valid name and a value that XML cannot
    // hold.
    EXPECT_FALSE(preferences.setProperty("a b", 1) || preferences.setProperty("a", 1, "<") ||
                 preferences.setProperty("a", "\x01"));
    EXPECT_EQ(written, freshFile);

    preferences.flush();
    // A second object has only the file to go by, which proves the flush. The leading space and
    // the line break survive, and the number 3 comes back as text.
    SharedPreferences reread(documents, log);
    EXPECT_EQ(reread.getProperty("name"), " <\"\n");
    EXPECT_EQ(reread.getProperty("level", "", "game"), "3");
    // Writes at once, without a flush.
    reread.resetToDefault();
    EXPECT_EQ(written, freshFile);
}

} // namespace
} // namespace zingaroo::services_test
