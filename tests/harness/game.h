#pragma once

#include "art/art_library.h"
#include "platform/paint/painter.h"
#include "platform/storage/file_store.h"
#include "platform/storage/folder_documents.h"
#include "shell/appshell.h"
#include "tests/harness/fake_services.h"
#include "tests/harness/held_http.h"

#include <filesystem>

namespace zingaroo::harness {

struct GameOptions {
    /// Holds everything that the run stores.
    std::filesystem::path data = {};
    ScreenSize size = {1024, 768};
    std::uint64_t seed = 1;
    /// The clock's start, in seconds since the epoch.
    std::int64_t now = 1'800'000'000;
    /// A real server to talk to, and the certificate to trust.
    std::string server = {};
    std::filesystem::path ca = {};
    /// Whom a Cloud account belongs to, as the program names the server it runs with; if empty, `server`.
    std::string owner = {};
    /// Or whatever answers in its place. With neither, every request fails.
    Http* network = nullptr;
    bool withServices = true;
    bool plus = false;
    /// Whether the build settings name the web pages and the banner, as a build may leave them empty.
    bool withLinks = true;
    /// Where the log goes; if null it is kept in `log.text`.
    Log* log = nullptr;
};

/// Reads "1234 2345 3456 4561 5612": per reel the top, middle, bottom and hidden symbol.
SpinStops parseStops(std::string_view text);

/// What stands in for the device around a game, open for a test to read and to steer.
struct Surroundings {
    explicit Surroundings(const GameOptions& options);

    Events events;
    RecordingLog log;
    VirtualClock clock;
    RecordingAudio audio{events};
    FakeApplication application;
    FakeServices services{events};
    ScriptedStops stops;
    /// The real client, if there is a real server.
    std::unique_ptr<Http> https;
    HeldHttp http;
};

/// The whole game without a window, on a virtual clock: the real main screen, machines, art, painter, local store and
/// HTTPS client. A path is instance names joined by dots, from the main screen (see paths.h).
/// A request that makes no sense throws `std::runtime_error`.
class Game : public Surroundings {
public:
    explicit Game(GameOptions options);
    ~Game();

    /// Writes and saves a key of the record "inventory", before the start.
    void put(std::string_view key, Value value);
    void start();
    bool started() const { return shell_ != nullptr; }

    /// Delivers the replies to outstanding requests, then runs that much virtual time, frame by frame.
    void wait(double seconds);
    /// Runs display frames, and delivers no reply.
    void runFrames(int count);

    /// Presses and releases at the middle of the object, and tells whether that reached it.
    bool tap(std::string_view path);
    /// Whether it is shown and such a tap would reach it.
    bool canReach(std::string_view path) const;
    /// Where such a tap comes down, in stage units.
    Point middleOf(std::string_view path) const;
    void tapAt(Point point);
    /// Taps the field and replaces its text by typing.
    void type(std::string_view path, std::string_view text);
    void swipe(Swipe direction);
    /// Down and up. Tells whether the game kept the key from the device.
    bool key(int code);
    void activate();
    void deactivate();
    /// As the window's close button does. Tells whether the game has asked the program to end.
    bool close();
    /// Ends the program as a signal or the display's loss does, without asking, and takes the game away.
    void end();
    bool ended() const { return ended_; }

    /// Null for what is not on the display.
    DisplayObject* find(std::string_view path) const;
    bool shown(std::string_view path) const;
    std::string text(std::string_view path) const;
    int frame(std::string_view path) const;
    std::vector<std::string> tree() const;

    const GlobalVarContainer::Vars& vars() const;
    /// A key of "inventory" as it is on disk.
    Value stored(std::string_view key) const;
    /// What went outward since the last call.
    Events takeEvents() { return std::exchange(events, {}); }
    /// Brings the picture of the screen up to date.
    const QImage& paint();

    Stage& stage() { return stage_; }

private:
    appshell& shell() const;
    DisplayObject& require(std::string_view path) const;

    GameOptions options_;
    SeededRandom random_{options_.seed};
    platform::FileStore store_{options_.data, log, platform::Durability::Unsynced};
    platform::FolderDocuments documents_{options_.data / "documents", log};
    art::ArtLibrary library_;
    Stage stage_{audio};
    platform::Painter painter_{stage_};
    std::shared_ptr<appshell> shell_;
    bool ended_ = false;
    /// Time that `wait` was asked for and that did not fill a frame.
    double owedSeconds_ = 0;
};

} // namespace zingaroo::harness
