#include "platform/storage/file_store.h"
#include "platform/storage/folder_documents.h"
#include "platform/storage/instance_lock.h"
#include "platform/storage/user_folders.h"
#include "runtime/data/json.h"
#include "tests/harness/file_tree.h"
#include "tests/harness/full_disk.h"
#include "tests/platform/fixtures.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>

namespace zingaroo::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using harness::FullDisk;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FileStoreTest : public testing::Test {
protected:
    Values afterRestart() { return FileStore(folder.path, log).open("inventory").data; }

    ScratchFolder folder;
    RecordingLog log;
    const fs::path file = FileStore::fileOf(folder.path, "inventory");
    FileStore store{folder.path, log};
};

TEST_F(FileStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    Record& record = store.open("inventory");
    record.data.set("coins", largestExactNumber);
    record.data.set("name", "Zoë \"Z\"\n");
    record.data.set("visited", true);
    record.data.set("shortcuts", Value::Nested{R"({"a":[1]})"});
    const Values flushed = record.data;
    ASSERT_TRUE(replaceFile(folder.path / ".inventory.json.new-0123456789abcdef", "left by a killed save"));
    record.flush();
    record.data.set("coins", 0);

    EXPECT_EQ(&store.open("inventory"), &record);
    EXPECT_EQ(afterRestart(), flushed);
    EXPECT_THAT(folder.names(), ElementsAre("inventory.json"));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(FileStoreTest, WritesNothingWhenNothingChanged) {
    const std::string asWritten = R"({"coins":5})";
    ASSERT_TRUE(replaceFile(file, asWritten));
    Record& record = store.open("inventory");
    record.data.set("coins", 5);
    record.flush();
    EXPECT_EQ(readFile(file).text, asWritten);

    record.data.set("coins", 6);
    record.flush();
    fs::remove(file);
    record.flush();
    EXPECT_THAT(folder.names(), IsEmpty());
}

TEST_F(FileStoreTest, SetsEachDamagedFileAsideWhole) {
    const std::string damaged[] = {"",
                                   R"({"coins": 12)",
                                   "[1]",
                                   std::string(64, '\0'),
                                   "{\"name\": \"\xFF\"}",
                                   R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(replaceFile(file, bytes));
        FileStore restarted(folder.path, log);
        Record& record = restarted.open("inventory");
        EXPECT_EQ(record.data, Values()) << bytes.substr(0, 20);
        record.data.set("coins", 1);
        record.flush();
        EXPECT_EQ(afterRestart(), record.data);
    }
    for (int number = 1; const std::string& bytes : damaged) {
        const std::string aside = "inventory.json.unreadable-" + std::to_string(number++);
        EXPECT_TRUE(readFile(folder.path / aside).text == bytes) << aside;
        EXPECT_THAT(log.lines, Contains(HasSubstr(aside)));
    }
}

TEST_F(FileStoreTest, NeverSavesOverADamagedFileThatCannotBeSetAside) {
    // Leaves no room in a file name for the suffix.
    const std::string name(240, 'n');
    ASSERT_TRUE(replaceFile(FileStore::fileOf(folder.path, name), "damaged"));
    Record& record = store.open(name);
    record.data.set("coins", 1);
    record.flush();

    EXPECT_EQ(readFile(FileStore::fileOf(folder.path, name)).text, "damaged");
    EXPECT_THAT(log.lines, Contains(HasSubstr("cannot be set aside")));
}

TEST_F(FileStoreTest, AFullDiskLeavesTheOldFileWholeAndTheNextFlushTriesAgain) {
    Record& record = store.open("inventory");
    record.data.set("coins", 1);
    record.flush();
    record.data.set("coins", 2);
    {
        const FullDisk full;
        record.flush();
    }
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_THAT(folder.names(), ElementsAre("inventory.json"));
    EXPECT_EQ(afterRestart()["coins"], Value(1));

    record.flush();
    EXPECT_EQ(afterRestart()["coins"], Value(2));
}

TEST_F(FileStoreTest, PlaysOnWhileTheFolderCannotBeMade) {
    const fs::path data = folder.path / "blocked/zingaroo";
    ASSERT_TRUE(replaceFile(folder.path / "blocked", ""));
    EXPECT_FALSE(InstanceLock(data).heldByAnother());
    FileStore blocked(data, log);
    Record& record = blocked.open("inventory");
    record.data.set("coins", 1);
    record.flush();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("cannot be saved")));

    fs::remove(folder.path / "blocked");
    record.flush();
    EXPECT_EQ(FileStore(data, log).open("inventory").data, record.data);
}

TEST_F(FileStoreTest, WritesWhatItCanReadAgainAndRefusesTheRest) {
    // Many members, each of which indentation would make longer.
    Record& record = store.open("inventory");
    for (int member = 0; member < 100'000; ++member)
        record.data.set(std::to_string(member), std::string(150, 'v'));
    const auto size = [&record] { return writeJsonObject(record.data).size() + 1; };
    record.data.set("0", std::string(150 + largestFile - size(), 'v'));
    ASSERT_EQ(size(), largestFile);
    ASSERT_TRUE(replaceFile(file, writeJsonObject(record.data) + '\n'));
    ASSERT_TRUE(replaceFile(file, "{\n  \"indented\": 1\n}"));
    EXPECT_EQ(afterRestart()["indented"], Value(1)) << "a file from before is read";
    ASSERT_TRUE(replaceFile(file, writeJsonObject(record.data) + '\n'));

    FileStore restarted(folder.path, log);
    Record& full = restarted.open("inventory");
    ASSERT_EQ(full.data, record.data);
    full.data.set("1", std::string(150, 'w'));
    full.flush();
    EXPECT_EQ(afterRestart(), full.data);

    const std::string lastSave = readFile(file).text;
    full.data.set("2", std::string(151, 'w'));
    full.flush();
    EXPECT_EQ(readFile(file).text, lastSave);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("could not be read back; the file keeps its last save")));
    EXPECT_THAT(folder.names(), ElementsAre("inventory.json"));
}

TEST_F(FileStoreTest, SavesBesideWhatIsThereAndLeavesItAsItWas) {
    // Among them the names of fresh files, the one that an earlier version gave and a killed save's.
    const fs::path beside = folder.path / ".inventory.json.new";
    const fs::path fresh = folder.path / ".inventory.json.new-0123456789abcdef";
    const std::function<void()> leftovers[] = {
        [&] { fs::create_directories(beside); },
        [&] { ASSERT_TRUE(replaceFile(beside / "inside/file", "bytes")); },
        [&] { fs::create_symlink(folder.path / "nowhere", beside); },
        [&] { ASSERT_EQ(::mkfifo(beside.c_str(), 0600), 0); },
        [&] { ASSERT_TRUE(replaceFile(beside, "bytes")); },
        [&] { fs::create_directories(fresh); },
        [&] { fs::create_symlink(folder.path / "nowhere", fresh); },
    };
    Record& record = store.open("inventory");
    for (int coins = 0; const auto& leave : leftovers) {
        leave();
        const auto asItWas = harness::fileTree(folder.path);
        record.data.set("coins", ++coins);
        record.flush();
        EXPECT_EQ(afterRestart()["coins"], Value(coins));
        auto after = harness::fileTree(folder.path);
        EXPECT_EQ(after.erase("inventory.json"), 1);
        EXPECT_EQ(after, [&asItWas] {
            auto before = asItWas;
            before.erase("inventory.json");
            return before;
        }());
        fs::remove_all(beside);
        fs::remove_all(fresh);
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(FileStoreTest, SavesARecordThatIsALinkToItsTargetWhileItLeadsToOne) {
    const fs::path data = folder.path / "data";
    const fs::path elsewhere = folder.path / "elsewhere";
    ASSERT_TRUE(replaceFile(elsewhere / "kept.json", R"({"coins": 7})"));
    ASSERT_TRUE(replaceFile(elsewhere / "notes.txt", "buy milk\n"));
    // Named as the fresh file of a save once was, and the player's own.
    ASSERT_TRUE(replaceFile(elsewhere / ".kept.json.new", "mine\n"));
    fs::permissions(elsewhere / "kept.json", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(data);
    const fs::path link = FileStore::fileOf(data, "inventory");
    fs::create_symlink("../elsewhere/kept.json", link);
    auto others = harness::fileTree(elsewhere);
    others.erase("kept.json");
    FileStore linkedStore(data, log);
    Record& record = linkedStore.open("inventory");
    EXPECT_EQ(record.data["coins"], Value(7));
    record.noteRepair();
    record.data.set("coins", 8);
    record.flush();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readJsonObject(readFile(elsewhere / "kept.json").text).value()["coins"], Value(8));
    EXPECT_EQ(fs::status(elsewhere / "kept.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readFile(data / "inventory.json.unreadable-1").text, R"({"coins": 7})") << "kept beside the link";
    auto after = harness::fileTree(elsewhere);
    EXPECT_EQ(after.erase("kept.json"), 1);
    EXPECT_EQ(after, others) << "nothing else out there was made, changed or taken away";

    // Turned to what holds no record while the game runs.
    fs::remove(link);
    fs::create_symlink("../elsewhere/notes.txt", link);
    const auto asItWas = harness::fileTree(elsewhere);
    record.data.set("coins", 9);
    record.flush();
    EXPECT_EQ(harness::fileTree(elsewhere), asItWas);
    std::error_code noLink;
    EXPECT_EQ(fs::read_symlink(data / "inventory.json.unreadable-2", noLink), "../elsewhere/notes.txt");
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(FileStore(data, log).open("inventory").data["coins"], Value(9));
}

TEST_F(FileStoreTest, SetsAsideWhatTakesTheRecordsPlaceWhileTheGameRuns) {
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [&] { fs::create_directories(file / "inside"); }},
    };
    Record& record = store.open("inventory");
    for (int coins = 1; const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        fs::remove(file);
        make();
        record.data.set("coins", ++coins);
        record.flush();
        EXPECT_EQ(afterRestart()["coins"], Value(coins));
        EXPECT_THAT(log.lines, Contains(HasSubstr("is now what cannot be read (Not a regular file)")));
    }
}

TEST_F(FileStoreTest, SetsAsideALinkToWhatHoldsNoRecordAndLeavesWhatItLeadsToAsItWas) {
    const fs::path data = folder.path / "data";
    const fs::path outside = folder.path / "outside";
    fs::create_directories(data);
    fs::create_directories(outside / "photos");
    ASSERT_TRUE(replaceFile(outside / "photos/a.jpg", "\xFF\xD8 a photo"));
    ASSERT_TRUE(replaceFile(outside / "kept.json", R"({"coins": 7})"));
    // Each makes what the record's link leads to, and gives its name.
    const std::pair<const char*, std::function<fs::path()>> targets[] = {
        {"a text of the player's",
         [&] {
             EXPECT_TRUE(replaceFile(outside / "notes.txt", "buy milk\n"));
             return outside / "notes.txt";
         }},
        {"a folder", [&] { return outside / "photos"; }},
        {"a device",
         [&] {
             // A copy of the null device. Only root may make one, and for others this is a link to nothing.
             ::mknod((outside / "null").c_str(), S_IFCHR | 0666, makedev(1, 3));
             return outside / "null";
         }},
        {"a pipe",
         [&] {
             EXPECT_EQ(::mkfifo((outside / "pipe").c_str(), 0600), 0);
             return outside / "pipe";
         }},
        {"a socket",
         [&] {
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             std::strncpy(address.sun_path, (outside / "socket").c_str(), sizeof address.sun_path - 1);
             const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
             EXPECT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(listener);
             return outside / "socket";
         }},
        {"nothing", [&] { return outside / "gone/inventory.json"; }},
        {"a loop",
         [&] {
             fs::create_symlink("loop-b", outside / "loop-a");
             fs::create_symlink("loop-a", outside / "loop-b");
             return outside / "loop-a";
         }},
        {"a record past more links than the system follows",
         [&] {
             fs::create_symlink("kept.json", outside / "link-45");
             for (int link = 44; link > 0; --link)
                 fs::create_symlink("link-" + std::to_string(link + 1), outside / ("link-" + std::to_string(link)));
             return outside / "link-1";
         }},
    };
    const fs::path saved = FileStore::fileOf(data, "inventory");
    for (const auto& [kind, make] : targets) {
        SCOPED_TRACE(kind);
        const fs::path target = make();
        const auto asItWas = harness::fileTree(outside);
        fs::create_symlink(target, saved);
        {
            FileStore linkedStore(data, log);
            Record& record = linkedStore.open("inventory");
            EXPECT_EQ(record.data, Values());
            record.data.set("coins", 1);
            record.flush();
        }
        EXPECT_EQ(harness::fileTree(outside), asItWas);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saved)));
        EXPECT_EQ(FileStore(data, log).open("inventory").data["coins"], Value(1));
        std::error_code noLink;
        EXPECT_EQ(fs::read_symlink(data / "inventory.json.unreadable-1", noLink), target);
        EXPECT_THAT(log.lines, Contains(HasSubstr("was set aside as inventory.json.unreadable-1")));
        fs::remove_all(data);
        fs::create_directories(data);
        log.lines.clear();
    }
}

TEST_F(FileStoreTest, KeepsTheRecordAsItWasBeforeASaveDropsARepairedValue) {
    const std::string asStored = R"({"coins": 9007199254740994, "name": "Ada"})";
    ASSERT_TRUE(replaceFile(file, asStored));
    FileStore restarted(folder.path, log);
    Record& record = restarted.open("inventory");
    record.noteRepair();
    record.flush();
    EXPECT_THAT(folder.names(), ElementsAre("inventory.json")) << "nothing was lost yet";

    record.data.set("coins", 500);
    record.flush();
    record.data.set("coins", 501);
    record.flush();
    EXPECT_THAT(folder.names(), ElementsAre("inventory.json", "inventory.json.unreadable-1"));
    EXPECT_EQ(readFile(folder.path / "inventory.json.unreadable-1").text, asStored);
    EXPECT_EQ(afterRestart()["coins"], Value(501));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("kept as it was as inventory.json.unreadable-1")));
}

TEST_F(FileStoreTest, TellsWhenSavingFailsAndWhenItWorksAgain) {
    std::vector<bool> heard;
    store.watchSaving([&heard](bool saved) { heard.push_back(saved); });
    Record& inventory = store.open("inventory");
    Record& other = store.open("other");
    inventory.data.set("coins", 1);
    inventory.flush();
    {
        const FullDisk full;
        inventory.data.set("coins", 2);
        inventory.flush();
        other.data.set("a", "long enough to fail");
        other.flush();
        inventory.flush();
    }
    EXPECT_THAT(heard, ElementsAre(true, false));
    inventory.flush();
    EXPECT_THAT(heard, ElementsAre(true, false)) << "the other record is still not saved";
    store.watchSaving([&heard](bool saved) { heard.push_back(saved); });
    other.flush();
    EXPECT_THAT(heard, ElementsAre(true, false, false, true));
}

/// Saving behind, with the event loop that brings back the results.
class SavedBehindTest : public testing::Test {
protected:
    Values afterRestart() { return FileStore(folder.path, log).open("inventory").data; }

    std::array<const char*, 1> arguments{"storage_test"};
    int argumentCount = 1;
    QCoreApplication qt{argumentCount, const_cast<char**>(arguments.data())};
    ScratchFolder folder;
    RecordingLog log;
};

TEST_F(SavedBehindTest, EveryFlushReachesTheFileInOrderBeforeTheStoreEnds) {
    {
        FileStore store(folder.path, log, Durability::Synced, Saving::Behind);
        Record& record = store.open("inventory");
        for (int coins = 1; coins <= 20; ++coins) {
            record.data.set("coins", coins);
            record.flush();
        }
        // Back to a value that an earlier flush saved, while later ones may still be on their way.
        record.data.set("coins", 1);
        record.flush();
    }
    EXPECT_EQ(afterRestart()["coins"], Value(1));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(SavedBehindTest, AFailureIsToldThroughTheEventLoopAndTheNextFlushTriesAgain) {
    FileStore store(folder.path, log, Durability::Synced, Saving::Behind);
    std::vector<bool> heard;
    store.watchSaving([&heard](bool saved) { heard.push_back(saved); });
    Record& record = store.open("inventory");
    record.data.set("coins", 1);
    {
        const FullDisk full;
        record.flush();
        store.finish();
    }
    EXPECT_THAT(heard, ElementsAre(true)) << "told before the event loop ran";
    QCoreApplication::processEvents();
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("cannot be saved")));

    record.flush();
    store.finish();
    QCoreApplication::processEvents();
    EXPECT_THAT(heard, ElementsAre(true, false, true));
    EXPECT_EQ(afterRestart()["coins"], Value(1));
}

/// Holds the saving thread in its first save, until let go, so that the saves after it wait.
class HeldSaves {
public:
    std::function<bool()> holding(std::function<bool()> save) {
        return [this, save = std::move(save)] {
            std::unique_lock lock(mutex_);
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return letGo_; });
            lock.unlock();
            return save();
        };
    }
    void awaitHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    void letGo() {
        const std::scoped_lock lock(mutex_);
        letGo_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool letGo_ = false;
};

TEST_F(SavedBehindTest, SavesAreWrittenInTheirOrderAndANewerOneOfAFileDropsTheOneThatWaits) {
    SaveQueue queue(Saving::Behind);
    HeldSaves held;
    std::mutex mutex;
    std::vector<std::string> written;
    std::vector<std::string> told;
    const int fileA = 0, fileB = 0, fileC = 0;
    const auto give = [&](const int& file, const std::string& save, bool hold = false) {
        std::function<bool()> write = [&, save] {
            const std::scoped_lock lock(mutex);
            written.push_back(save);
            return true;
        };
        queue.run(&file, hold ? held.holding(std::move(write)) : std::move(write),
                  [&told, save](bool) { told.push_back(save); });
    };
    give(fileA, "a1", true);
    held.awaitHeld();
    give(fileB, "b1");
    give(fileC, "c1");
    give(fileB, "b2");
    give(fileA, "a2");
    give(fileB, "b3");
    held.letGo();
    queue.finish();
    QCoreApplication::processEvents();
    EXPECT_THAT(written, ElementsAre("a1", "c1", "a2", "b3"));
    EXPECT_THAT(told, ElementsAre("a1", "c1", "a2", "b3"));
}

TEST_F(SavedBehindTest, ARepairedValueIsKeptAsItWasThoughTheSaveThatWasToKeepItIsDropped) {
    const std::string asStored = R"({"coins": 9007199254740994})";
    ASSERT_TRUE(replaceFile(FileStore::fileOf(folder.path, "inventory"), asStored));
    ASSERT_TRUE(replaceFile(FileStore::fileOf(folder.path, "other"), R"({"a": 1})"));
    // The other record's save tells the log from the saving thread, which this log holds there until let go.
    struct HoldingLog final : Log {
        void write(std::string_view line) override {
            lines.emplace_back(line);
            if (std::this_thread::get_id() != game)
                held.holding([] { return true; })();
        }
        std::thread::id game = std::this_thread::get_id();
        HeldSaves held;
        std::vector<std::string> lines;
    } holdingLog;
    {
        FileStore store(folder.path, holdingLog, Durability::Synced, Saving::Behind);
        Record& other = store.open("other");
        other.noteRepair();
        other.data.set("a", 2);
        other.flush();
        holdingLog.held.awaitHeld();

        Record& record = store.open("inventory");
        record.noteRepair();
        record.data.set("coins", 500);
        record.flush();
        record.data.set("coins", 501);
        record.flush();
        holdingLog.held.letGo();
    }
    EXPECT_EQ(readFile(folder.path / "inventory.json.unreadable-1").text, asStored);
    EXPECT_EQ(afterRestart()["coins"], Value(501));
}

TEST(InstanceLock, AdmitsOneCopyAtATimeAndEndsWithAKilledOne) {
    const ScratchFolder folder;
    const fs::path data = folder.path / "zingaroo";
    {
        const InstanceLock first(data);
        EXPECT_FALSE(first.heldByAnother());
        EXPECT_TRUE(InstanceLock(data).heldByAnother());
        EXPECT_TRUE(InstanceLock(data).heldByAnother());
        EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    }
    const auto dieHoldingIt = [&data] {
        if (const InstanceLock lock(data); !lock.heldByAnother())
            std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieHoldingIt(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(InstanceLock(data).heldByAnother());
}

TEST(DataFolder, IgnoresAnXdgDataHomeThatIsNotAbsolute) {
    qputenv("HOME", "/home/ada");
    const std::pair<const char*, const char*> cases[] = {{"/data", "/data/zingaroo"},
                                                         {"", "/home/ada/.local/share/zingaroo"},
                                                         {"data", "/home/ada/.local/share/zingaroo"}};
    for (const auto& [variable, expected] : cases) {
        qputenv("XDG_DATA_HOME", variable);
        EXPECT_EQ(dataFolder(), expected);
    }
}

TEST(DataFolder, TakesTheHomeFromTheUserDatabaseWithoutHome) {
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_TRUE(user);
    const fs::path home = user->pw_dir;
    qputenv("XDG_DATA_HOME", "");
    for (const char* variable : {"", "home"}) {
        qputenv("HOME", variable);
        EXPECT_EQ(dataFolder(), home / ".local/share/zingaroo");
        EXPECT_EQ(qgetenv("HOME").toStdString(), home) << "so that the other folders are found from it too";
    }
    qunsetenv("HOME");
    EXPECT_EQ(dataFolder(), home / ".local/share/zingaroo");
}

TEST(DataFolder, IsRefusedToAUserWithoutAnyHome) {
    constexpr uid_t stranger = 54'321;
    if (::geteuid() != 0 || ::getpwuid(stranger))
        GTEST_SKIP() << "needs to become a user that the user database does not know";
    const auto startAsStranger = [] {
        qunsetenv("HOME");
        qputenv("XDG_DATA_HOME", "/data");
        if (::setuid(stranger) != 0)
            std::exit(3);
        try {
            dataFolder();
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            std::exit(1);
        }
        std::exit(0);
    };
    EXPECT_EXIT(startAsStranger(), testing::ExitedWithCode(1), "no home folder .* user 54321");
}

TEST(FolderDocuments, TellsMissingFromUnreadableAndStaysInItsFolder) {
    const ScratchFolder folder;
    RecordingLog log;
    FolderDocuments documents(folder.path / "Documents", log);
    EXPECT_EQ(documents.read("maker/prefs.xml").status, FileContent::Status::Missing);
    EXPECT_TRUE(documents.write("maker/prefs.xml", "a\r\n\0b"s));
    EXPECT_EQ(documents.read("maker/prefs.xml").text, "a\r\n\0b"s);
    {
        const FullDisk full;
        EXPECT_FALSE(documents.write("maker/prefs.xml", "longer than the disk allows"));
    }
    EXPECT_EQ(documents.read("maker/prefs.xml").text, "a\r\n\0b"s) << "a failed write leaves the file whole";

    for (const std::string& path : {"maker"s, "maker/../../escaped"s, (folder.path / "escaped").string()}) {
        EXPECT_FALSE(documents.write(path, "text")) << path;
        EXPECT_EQ(documents.read(path).status, FileContent::Status::Failed) << path;
    }
    EXPECT_THAT(folder.names(), ElementsAre("Documents"));
}

TEST(FolderDocuments, WritesThroughNoLinkAndOverNothingButAFile) {
    const ScratchFolder folder;
    RecordingLog log;
    const fs::path outside = folder.path / "outside";
    const fs::path maker = folder.path / "Documents/maker";
    const fs::path place = maker / "prefs.xml";
    ASSERT_TRUE(replaceFile(outside / "prefs.xml", "<old/>"));
    fs::create_directories(outside / "photos");
    ASSERT_EQ(::mkfifo((outside / "pipe").c_str(), 0600), 0);
    constexpr const char* linkInPlace = "A symbolic link is in its place, and is left as it is";
    const struct {
        const char* what;
        std::function<void()> make;
        std::string reason;
    } cases[] = {
        {"a link to a file", [&] { fs::create_symlink(outside / "prefs.xml", place); }, linkInPlace},
        {"a link to a folder", [&] { fs::create_symlink(outside / "photos", place); }, linkInPlace},
        {"a link to a pipe", [&] { fs::create_symlink(outside / "pipe", place); }, linkInPlace},
        {"a link to a new name in a folder that is there", [&] { fs::create_symlink(outside / "new.xml", place); },
         linkInPlace},
        {"a link to a name in no folder", [&] { fs::create_symlink(outside / "gone/prefs.xml", place); }, linkInPlace},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0); }, "Not a regular file"},
        {"a folder", [&] { fs::create_directories(place / "inside"); }, "Not a regular file"},
        {"its folder a link to nothing",
         [&] {
             fs::remove(maker);
             fs::create_symlink(outside / "gone", maker);
         },
         "File exists"},
    };
    FolderDocuments documents(folder.path / "Documents", log);
    for (const auto& [what, make, reason] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(maker);
        fs::create_directories(maker);
        make();
        const auto asItWas = harness::fileTree(folder.path);
        log.lines.clear();
        EXPECT_FALSE(documents.write("maker/prefs.xml", "<new/>"));
        EXPECT_EQ(harness::fileTree(folder.path), asItWas);
        EXPECT_THAT(log.lines, ElementsAre("documents: maker/prefs.xml cannot be written (" + reason + ")"));
    }

    // A link to a folder on the way is the user's choice of where the folder lies.
    fs::remove_all(maker);
    fs::create_directories(outside / "shelf");
    fs::create_symlink(outside / "shelf", maker);
    EXPECT_TRUE(documents.write("maker/prefs.xml", "<new/>"));
    EXPECT_EQ(readFile(outside / "shelf/prefs.xml").text, "<new/>");
    EXPECT_TRUE(fs::is_symlink(maker));
}

TEST(ReplaceFile, SavesThroughALinkOnlyOverARegularFileThatIsThere) {
    const ScratchFolder folder;
    const fs::path outside = folder.path / "outside";
    const fs::path link = folder.path / "data/inventory.json";
    fs::create_directories(outside / "photos");
    fs::create_directories(link.parent_path());
    ASSERT_TRUE(replaceFile(outside / "kept.json", R"({"coins": 7})"));
    ASSERT_EQ(::mkfifo((outside / "pipe").c_str(), 0600), 0);
    // A copy of the null device. Only root may make one, and for others this is a link to nothing.
    ::mknod((outside / "null").c_str(), S_IFCHR | 0666, makedev(1, 3));
    fs::create_symlink("pipe", outside / "to-pipe");
    const std::pair<const char*, fs::path> targets[] = {
        {"a folder", outside / "photos"},
        {"a new name in a folder that is there", outside / "new.json"},
        {"a name in no folder", outside / "gone/new.json"},
        {"a pipe", outside / "pipe"},
        {"a device", outside / "null"},
        {"a link to a pipe", outside / "to-pipe"},
    };
    const auto asItWas = harness::fileTree(outside);
    for (const auto& [kind, target] : targets) {
        fs::remove(link);
        fs::create_symlink(target, link);
        std::string error;
        EXPECT_FALSE(replaceFile(link, R"({"coins": 8})", &error)) << kind;
        EXPECT_EQ(error, "Not a link to a regular file") << kind;
        EXPECT_EQ(harness::fileTree(outside), asItWas) << kind;
        EXPECT_EQ(fs::read_symlink(link), target) << kind;
    }
}

TEST(ReplaceFile, PutsNothingInThePlaceOfAPipeOrADeviceThatComesThereWhileItSaves) {
    const std::pair<const char*, std::function<int(const fs::path&)>> kinds[] = {
        {"a pipe", [](const fs::path& path) { return ::mkfifo(path.c_str(), 0600); }},
        {"a device", [](const fs::path& path) { return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        const ScratchFolder folder;
        const fs::path outside = folder.path / "outside";
        const fs::path target = outside / "rec.json";
        const fs::path other = outside / "other";
        const fs::path link = folder.path / "inventory.json";
        ASSERT_TRUE(replaceFile(target, R"({"coins": 7})"));
        if (make(other) != 0) {
            EXPECT_EQ(kind, std::string("a device")) << "only root may make one";
            continue;
        }
        fs::create_symlink(target, link);
        struct stat made = {};
        ::lstat(other.c_str(), &made);

        // Swaps the record and the other as fast as it can, each change one step, at moments that do not keep step
        // with the saves.
        std::atomic<bool> saving = true;
        std::atomic<int> swaps = 0;
        std::thread swapper([&] {
            std::minstd_rand random(1);
            while (saving && ::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0) {
                ++swaps;
                for (int pause = std::uniform_int_distribution(0, 3)(random); pause > 0; --pause)
                    std::this_thread::yield();
            }
        });
        int saved = 0;
        constexpr int saves = 3000;
        for (int save = 0; save < saves; ++save)
            saved += replaceFile(link, R"({"coins": 8})", nullptr, Durability::Unsynced) ? 1 : 0;
        saving = false;
        swapper.join();
        if (swaps == 0)
            GTEST_SKIP() << "the file system cannot exchange two names";

        EXPECT_LT(saved, saves) << "no save met the other";
        int found = 0;
        for (const auto& entry : fs::directory_iterator(outside)) {
            struct stat facts = {};
            ::lstat(entry.path().c_str(), &facts);
            if (facts.st_ino == made.st_ino && facts.st_mode == made.st_mode && facts.st_rdev == made.st_rdev)
                ++found;
            else
                EXPECT_TRUE(S_ISREG(facts.st_mode)) << entry.path();
        }
        EXPECT_EQ(found, 1) << "the one that was made is still there, as it was";
    }
}

} // namespace
} // namespace zingaroo::platform
