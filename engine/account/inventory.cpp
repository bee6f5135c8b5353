/*
 * Reads and writes the record's numbers through keys that carry a default and a range. A read
 * replaces a missing or damaged value with the default, and `set` clamps to the same range, so a
 * whole number written here can be read back.
 */
#include "engine/account/inventory.h"

#include <algorithm>

namespace zingaroo {
namespace {

constexpr std::int64_t mostBoostUnits = 1'000'000'000;
// About the year 5000.
constexpr std::int64_t latestTime = 100'000'000'000;

} // namespace

std::string boostKeyName(BoostKind kind) {
    return kind == BoostKind::Fast ? "fs" : "b" + std::to_string(numberOf(kind)) + "x";
}

Inventory::Key Inventory::boostCount(BoostKind kind) {
    return {boostKeyName(kind), kind == BoostKind::Fast ? 10 : 3, -mostBoostUnits, mostBoostUnits};
}

Inventory::Key Inventory::time(std::string name, std::int64_t fallback) {
    return {std::move(name), fallback, -latestTime, latestTime};
}

std::int64_t Inventory::get(const Key& key) {
    return static_cast<std::int64_t>(saneNumber(key));
}

void Inventory::set(const Key& key, std::int64_t value) {
    record_.data.set(key.name, std::clamp(value, key.least, key.most));
}

// Reads back after the clamp, so at a limit the result is less than the full sum.
std::int64_t Inventory::add(const Key& key, std::int64_t amount) {
    set(key, get(key) + amount);
    return get(key);
}

double Inventory::xp() {
    return saneNumber({"xp", 0});
}

double Inventory::saneNumber(const Key& key) {
    const std::optional<double> number = record_.data[key.name].number();
    // NaN fails both comparisons and so takes the default too.
    if (number && *number >= static_cast<double>(key.least) && *number <= static_cast<double>(key.most))
        return *number;
    // A stored level of 0 is logged and noted as a repair; a missing one becomes 1 silently.
    if (record_.data.has(key.name)) {
        log_.write("The stored value of '" + key.name + "' is no sane number; it takes its default.");
        record_.noteRepair();
    }
    record_.data.set(key.name, key.fallback);
    return static_cast<double>(key.fallback);
}

} // namespace zingaroo
