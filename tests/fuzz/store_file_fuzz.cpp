// The file of a stored record, as the store reads it at the start and the Local account takes its numbers.

#include "engine/account/account_state.h"
#include "platform/storage/file_store.h"

#include <unistd.h>

#include <cstdlib>

using namespace zingaroo;
namespace fs = std::filesystem;

namespace {

struct QuietLog final : Log {
    void write(std::string_view) override {}
};

/// A folder of its own for the store, which goes when the program ends.
struct Scratch {
    Scratch() {
        std::string pattern = fs::temp_directory_path() / "zingaroo-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

fs::path folder() {
    static const Scratch scratch;
    return scratch.path / "store";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog log;
    fs::remove_all(folder());
    if (!platform::replaceFile(platform::FileStore::fileOf(folder(), "inventory"),
                               {reinterpret_cast<const char*>(data), size}, nullptr, platform::Durability::Unsynced))
        std::abort();

    Values played;
    {
        platform::FileStore store(folder(), log, platform::Durability::Unsynced);
        Inventory inventory(store, log);
        (void)storedAccountState(inventory);
        inventory.add(Inventory::credits, 25);
        inventory.setXp(inventory.xp() + 1.5);
        inventory.flush();
        played = inventory.data();
    }
    // What was saved over it, or beside it if it could not be read, is what the next start finds.
    platform::FileStore store(folder(), log, platform::Durability::Unsynced);
    if (store.open("inventory").data != played)
        std::abort();
    return 0;
}
