#pragma once

#include "engine/rules/levels.h"
#include "runtime/device/local_store.h"
#include "runtime/device/log.h"

namespace zingaroo {

/// A whole number of the record, with its default and the values that are sane.
struct InventoryKey {
    std::string name;
    std::int64_t fallback = 0;
    std::int64_t least = -largestExactNumber;
    std::int64_t most = largestExactNumber;
};

/// The record "inventory": a Local account's progress, the hourly-bonus and sale times, the first-visit marks and
/// the account choice.
///
/// Reading a number fills in its default if it is missing. One that is no finite number of sane size counts as
/// missing too, so that a damaged value cannot spoil every sum from then on.
class Inventory {
public:
    using Key = InventoryKey;

    static inline const Key credits = {"credits", 500};
    static inline const Key level = {"l", 1, 1, highestLevel};
    static inline const Key nextlevel = {"nl", 9};
    static inline const Key currlevel = {"cl", 0};
    /// The seconds to the hourly bonus when it was last written.
    static inline const Key bonusWait = {"nb", 0};

    static Key boostCount(BoostKind kind);
    /// A moment in seconds since the epoch.
    static Key time(std::string name, std::int64_t fallback);

    Inventory(LocalStore& store, Log& log) : record_(store.open("inventory")), log_(log) {}

    std::int64_t get(const Key& key);
    /// Kept within what is sane, so that it can be read again.
    void set(const Key& key, std::int64_t value);
    /// Gives the sum.
    std::int64_t add(const Key& key, std::int64_t amount);

    /// The experience, which alone has fractions.
    double xp();
    void setXp(double xp) { record_.data.set("xp", xp); }

    /// For the keys that are no numbers.
    Values& data() { return record_.data; }
    void flush() { record_.flush(); }

private:
    double saneNumber(const Key& key);

    Record& record_;
    Log& log_;
};

/// "fs", or "b2x" to "b5x": the name of a boost's count, in the record and in the game server's replies.
std::string boostKeyName(BoostKind kind);

} // namespace zingaroo
