/*
 * Plays the game while nothing can be saved, once for each kind of disk failure, and checks that
 * play goes on in memory and the folder stays as it was. A failure lasts as long as its shared
 * pointer is held, so resetting the pointer mends the disk. The tests compare the folder before
 * and after, and the first also checks that the next save catches up.
 */
#include "tests/harness/full_disk.h"
#include "tests/harness/player.h"

#include <gmock/gmock.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zingaroo::survival {
namespace {

namespace fs = std::filesystem;

using harness::losingStops;
using harness::Player;

/// Nothing can be created in a folder while this lives, not even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        // Removing the permission stops ordinary users; root passes over it through
        // CAP_DAC_OVERRIDE, so that has to go too.
        fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
        syscall(SYS_capget, &header_, former_.data());
        auto reduced = former_;
        // Only the effective bit is cleared. The permitted one stays, which lets the destructor
        // raise it again.
        reduced[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, reduced.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header_, former_.data());
        // A throw from a destructor would end the program, so an error here is dropped.
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add, ignored);
    }

private:
    fs::path folder_;
    // Process id 0 means the calling thread.
    __user_cap_header_struct header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> former_{};
};

/// The disk fails for as long as the result is held.
using Failure = std::shared_ptr<void> (*)(const fs::path& folder);

// shared_ptr<void> keeps the right deleter for either type, so one signature serves both.
const std::pair<const char*, Failure> failures[] = {
    {"a full disk", [](const fs::path&) -> std::shared_ptr<void> { return std::make_shared<harness::FullDisk>(); }},
    {"a read-only folder",
     [](const fs::path& folder) -> std::shared_ptr<void> { return std::make_shared<ReadOnlyFolder>(folder); }},
};

// Maps path to contents, so comparing two results shows changed text as well as added or vanished
// files, even empty ones.
std::map<fs::path, std::string> filesIn(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path()] = platform::readFile(entry.path()).text;
    }
    return files;
}

/// Loses a spin of one coin on one line.
void loseOneCredit(Player& player) {
    player.closeMachineDialogs();
    // Lowers the bet until it is 1, so that the loss is exactly one credit whatever the bet was.
    while (player.text("embedSWF.txtbet") != "1")
        player.press("embedSWF.paylinedown_btn");
    player.spin(losingStops);
}

TEST(FailingDisk, LeavesTheOldFileWholeAndWhatWasPlayedIsSavedOnceItWorksAgain) {
    for (const auto& [name, fail] : failures) {
        SCOPED_TRACE(name);
        Player player;
        player.startLocal({{"credits", 777}});
        const auto before = filesIn(player.folder.path());

        auto failure = fail(player.folder.path());
        player.openMachine();
        loseOneCredit(player);
        player.services.billingListener({BillingEvent::Kind::PurchaseSucceeded, "com.zingaroo.100"});
        // Leaving and reopening the machine shows that the credits survive in memory while saves
        // fail.
        player.key(keycode::back);
        player.openMachine();
        failure.reset();

        // 777 - 1 + 1500 = 2276, the 1500 being the purchase.
        EXPECT_EQ(player.text("embedSWF.txtcredits"), "2276");
        // The disk works again by now, but nothing has been saved since.
        EXPECT_EQ(filesIn(player.folder.path()), before);
        EXPECT_THAT(player.log.text, testing::HasSubstr("cannot be saved"));

        loseOneCredit(player);
        // One more spin stores the whole balance, with the purchase made during the failure.
        EXPECT_EQ(player.stored("credits"), Value(2275));
    }
}

TEST(FailingDisk, LetsANewPlayerPlay) {
    for (const auto& [name, fail] : failures) {
        SCOPED_TRACE(name);
        Player player;

        // The disk fails before start, so even the first save of a new player meets it.
        auto failure = fail(player.folder.path());
        player.start();
        for (const char* button : {"fbdialog.closebtn", "shareemail.closebtn", "saledialog.closebtn"})
            player.press(button);
        player.openMachine();
        loseOneCredit(player);
        failure.reset();

        // 500 less the one credit lost.
        EXPECT_EQ(player.text("embedSWF.txtcredits"), "499");
        EXPECT_THAT(filesIn(player.folder.path()), testing::IsEmpty());
    }
}

} // namespace
} // namespace zingaroo::survival
