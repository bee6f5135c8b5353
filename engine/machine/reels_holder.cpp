/*
 * Builds the reel frame from library art, giving the nested clips of two families their classes,
 * reelmc and paylines_container_runtime, and keeps a pointer to each reel.
 */
#include "engine/machine/reels_holder.h"

#include "engine/rules/tables.h"

namespace zingaroo {
namespace {

NestedClasses classesOf(const ArtSource& source, ReelHost& host, Random& random, bool plines3d) {
    // source, host and random are held by reference and must outlive this function object.
    return [&source, &host, &random, plines3d](std::string_view family) -> std::shared_ptr<Clip> {
        if (family == "reelmc")
            return std::make_shared<reelmc>(source, host, random);
        if (family != "paylines_container_runtime")
            return nullptr;
        paylines_container_runtime::LineColors colors{};
        std::ranges::transform(paylines, colors.begin(), &Payline::color);
        return std::make_shared<paylines_container_runtime>(source, colors, plines3d);
    };
}

} // namespace

reels_holder::reels_holder(const ArtSource& source, ReelHost& host, Random& random, bool plines3d)
    : LibraryClip(source, "reels_holder", classesOf(source, host, random, plines3d)) {
    // The clip reel1 goes to slot 0 and reel5 to slot 4, matching reel().
    for (int number = 1; number <= totalreels; ++number)
        reels_[number - 1] = &get<reelmc>(numbered("reel", number));
}

} // namespace zingaroo
