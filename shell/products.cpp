/*
 * Translates between the numeric codes of the game, the product identifiers of the stores and what
 * a product holds. Credit packs are looked up in a table, while boost products follow from a kind,
 * a size and a running number. boostProduct writes such an identifier, and goodsOf reads one back
 * by trying the codes through that same function, so the two cannot drift apart. describeProduct
 * words whatever goodsOf returns.
 */
#include "shell/products.h"

#include <algorithm>

namespace zingaroo {
namespace {

struct CreditPack {
    std::string_view product;
    Credits credits;
    /// None for the packs that only an advertisement can offer.
    std::optional<int> code;
};

constexpr CreditPack creditPacks[] = {
    {"com.zingaroo.100", 1500, 1},   {"com.zingaroo.200", 6000, 2},  {"com.zingaroo.300", 20000, 3},
    {"com.zingaroo.400", 35000, 4},  {"com.zingaroo.500", 80000, 5}, {"com.zingaroo.600", 250000, 6},
    {"com.zingaroo.700", 700, {}},   {"com.zingaroo.800", 800, {}},  {"com.zingaroo.900", 900, {}},
    {"com.zingaroo.1000", 1000, {}}, {"com.zingaroo.150", 7500, 11}, {"com.zingaroo.250", 10000, 12},
    {"com.zingaroo.120", 3000, 13},  {"com.zingaroo.130", 4500, 14}, {"com.zingaroo.140", 5500, 15},
};

// The boost packs are numbered from 1, through every size of one kind before the next kind.
constexpr std::array packKinds = {BoostKind::Times2, BoostKind::Times3, BoostKind::Times4, BoostKind::Times5,
                                  BoostKind::Fast};
constexpr std::array packSizes = {10, 50, 100, 200};
constexpr int boostPackCount = packKinds.size() * packSizes.size();

std::string withThousandsCommas(Credits amount) {
    std::string digits = std::to_string(amount);
    // Working from the right keeps the places still to come from shifting: 250000 gets a comma at
    // 3, and the loop ends at 0. For three digits or fewer the signed place is not above 0 at the
    // start.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3)
        digits.insert(place, ",");
    return digits;
}

} // namespace

Goods goodsOf(std::string_view product) {
    if (const auto* pack = std::ranges::find(creditPacks, product, &CreditPack::product); pack != std::end(creditPacks))
        return {.credits = pack->credits};
    // Index 6 belongs to code 7: 6 / 4 = 1 picks Times3 and 6 % 4 = 2 picks 100 units.
    for (int index = 0; index < boostPackCount; ++index) {
        if (boostProduct(index + 1) == product)
            return {.boosts = BoostPack{packKinds[index / packSizes.size()], packSizes[index % packSizes.size()]}};
    }
    return {};
}

std::optional<std::string> creditProduct(int code) {
    // A pack without a code cannot match here, since an empty optional never equals one that holds
    // a number.
    const auto* pack = std::ranges::find(creditPacks, std::optional(code), &CreditPack::code);
    return pack != std::end(creditPacks) ? std::optional(std::string(pack->product)) : std::nullopt;
}

std::optional<std::string> boostProduct(int code) {
    if (code < 1 || code > boostPackCount)
        return std::nullopt;
    return "com.zingaroo.boost" + std::to_string(code);
}

std::string describeProduct(std::string_view product) {
    const auto [credits, boosts] = goodsOf(product);
    if (!boosts)
        return credits > 0 ? withThousandsCommas(credits) + " coins" : std::string(product);
    const std::string units = std::to_string(boosts->units);
    if (boosts->kind == BoostKind::Fast)
        return units + " fast spins";
    return units + " spins at " + std::to_string(numberOf(boosts->kind)) + "X wins";
}

} // namespace zingaroo
