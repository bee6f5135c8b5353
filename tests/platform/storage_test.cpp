#include "platform/storage/file_store.h"
#include "platform/storage/folder_documents.h"
#include "platform/storage/instance_lock.h"
#include "platform/storage/user_folders.h"
#include "tests/harness/full_disk.h"
#include "tests/platform/fixtures.h"

#include <gmock/gmock.h>

#include <csignal>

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
    ASSERT_TRUE(replaceFile(folder.path / ".inventory.json.new", "left by a killed copy"));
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

} // namespace
} // namespace zingaroo::platform
