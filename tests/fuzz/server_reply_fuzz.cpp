// A reply of the game server, as each of its readers in the game takes it.

#include "engine/account/account_state.h"
#include "runtime/data/json.h"
#include "shell/server_settings.h"

#include <cstdlib>

using namespace zingaroo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Values> reply = readJsonObject({reinterpret_cast<const char*>(data), size});
    if (!reply)
        return 0;
    // What the game logs, shows and passes on.
    for (const auto& [name, value] : reply->all()) {
        (void)value.text();
        (void)value.wholeNumber();
        (void)readAmount(value);
    }
    GlobalVarContainer::Vars vars;
    if (const auto progress = readProgress(*reply))
        putInBag(*progress, vars);
    if (const auto state = readAccountState(*reply))
        putInBag(*state, vars);
    (void)readWeights(*reply);
    (void)readPays(*reply);

    // A reply that is read must survive being written and read again unchanged, as the store does with it.
    if (readJsonObject(writeJsonObject(*reply)) != reply)
        std::abort();
    return 0;
}
