#pragma once

#include "hud/credits.h"

#include <optional>
#include <string>
#include <string_view>

namespace zingaroo {

struct BoostPack {
    BoostKind kind;
    int units;

    bool operator==(const BoostPack&) const = default;
};

/// What a product holds: credits, boost units, or for an unknown one nothing.
struct Goods {
    Credits credits = 0;
    std::optional<BoostPack> boosts = {};

    bool operator==(const Goods&) const = default;
};

Goods goodsOf(std::string_view product);

/// The product that a code of the game's own stores stands for, if any.
std::optional<std::string> creditProduct(int code);
std::optional<std::string> boostProduct(int code);

/// For people, as the stores word it: "1,500 coins", "50 spins at 3X wins", "10 fast spins", or the identifier
/// itself of an unknown product.
std::string describeProduct(std::string_view product);

} // namespace zingaroo
