// The full count, once:  ZINGAROO_KILLS=1000 survival_tests --gtest_filter='KilledWhileSaving.*'

#include "platform/storage/file_store.h"
#include "runtime/data/json.h"
#include "tests/harness/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>

namespace zingaroo::survival {
namespace {

namespace fs = std::filesystem;
using platform::Durability;

struct QuietLog final : Log {
    void write(std::string_view) override {}
};

/// Long enough to take more than one write, and different for every count, so that a file made of two saves shows.
std::string proofOf(std::int64_t count) {
    std::string proof;
    while (proof.size() < 10'000)
        proof += std::to_string(count) + ' ';
    return proof;
}

/// Saves the next count for ever, and tells each one down `told` once its flush has returned.
[[noreturn]] void saveForEver(const fs::path& folder, Durability durability, int told) {
    QuietLog log;
    platform::FileStore store(folder, log, durability);
    Record& record = store.open("inventory");
    for (std::int64_t count = record.data["credits"].wholeNumber().value_or(-1) + 1;; ++count) {
        record.data.set("credits", count);
        record.data.set("proof", proofOf(count));
        record.flush();
        (void)!::write(told, &count, sizeof count);
    }
}

/// The last of at most `most` counts that the writer said were saved, or `before` if it said none. Waits for them.
std::int64_t lastTold(int told, std::int64_t before, std::int64_t most = INT64_MAX) {
    std::int64_t count = 0;
    for (; most > 0 && ::read(told, &count, sizeof count) == sizeof count; --most)
        before = count;
    return before;
}

/// How long the writer takes over one save, at the most.
std::chrono::microseconds timeOfASave() {
    harness::TemporaryFolder folder;
    QuietLog log;
    platform::FileStore store(folder.path(), log, Durability::Synced);
    Record& record = store.open("inventory");
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t count = 0; count < 10; ++count) {
        record.data.set("credits", count);
        record.data.set("proof", proofOf(count));
        record.flush();
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 10;
}

std::int64_t setting(const char* variable, std::int64_t usual) {
    const char* text = std::getenv(variable);
    return text ? std::stoll(text) : usual;
}

TEST(KilledWhileSaving, TheStoreHoldsTheSaveBeforeOrTheSaveAfterAndNothingElse) {
    const std::int64_t kills = setting("ZINGAROO_KILLS", 100);
    harness::TemporaryFolder folder;
    const fs::path file = platform::FileStore::fileOf(folder.path(), "inventory");
    std::mt19937 random(1);
    const auto saveTime = static_cast<int>(timeOfASave().count());
    std::int64_t saved = -1;
    std::map<std::string, int> landed;

    for (std::int64_t kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const Durability durability = kill % 2 ? Durability::Synced : Durability::Unsynced;
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(pipe[0]);
            saveForEver(folder.path(), durability, pipe[1]);
        }
        ::close(pipe[1]);
        // Some kills come while the writer starts and reads, and the others at any moment of a later save, however
        // fast the machine is.
        std::int64_t told = lastTold(pipe[0], saved, std::uniform_int_distribution(0, 2)(random));
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution(0, saveTime)(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
        told = lastTold(pipe[0], told);
        ::close(pipe[0]);

        const FileContent content = platform::readFile(file);
        if (saved < 0 && told < 0 && content.status == FileContent::Status::Missing) {
            ++landed["came before the first save"];
            continue;
        }
        ASSERT_EQ(content.status, FileContent::Status::Read) << content.text;
        const std::optional<Values> values = readJsonObject(content.text);
        ASSERT_TRUE(values) << "the file is no longer JSON: " << content.text.substr(0, 200);
        const std::int64_t found = (*values)["credits"].wholeNumber().value_or(-2);
        ASSERT_TRUE(found == told || found == told + 1) << "told " << told << ", found " << found;
        ASSERT_EQ((*values)["proof"].text(), proofOf(found)) << "the file mixes two saves";
        ASSERT_GE(found, saved) << "a save was lost";
        // A kill during a flush leaves the save before it; one between a flush and its word, the save after.
        ++landed[found == told ? "found the last save told of" : "found a save not yet told of"];
        saved = found;

        // The next start takes away what a kill at the last step left, and that holds a save whole.
        int leftovers = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            if (name == "inventory.json")
                continue;
            ASSERT_TRUE(name.starts_with(".inventory.json.new-") && name.size() == 36) << name << " was left";
            const std::optional<Values> left = readJsonObject(platform::readFile(entry.path()).text);
            ASSERT_TRUE(left) << name << " holds no save";
            ASSERT_EQ((*left)["proof"].text(), proofOf((*left)["credits"].wholeNumber().value_or(-2))) << name;
            ++landed["left a hidden file"];
            ASSERT_EQ(++leftovers, 1);
        }
    }

    for (const auto& [where, count] : landed)
        std::printf("%6d kills %s\n", count, where.c_str());
    std::printf("%6lld saves in all\n", static_cast<long long>(saved) + 1);
    std::printf("%6d microseconds a save\n", saveTime);
    EXPECT_GT(landed["found the last save told of"], 0);
    EXPECT_GT(landed["found a save not yet told of"], 0);
}

} // namespace
} // namespace zingaroo::survival
