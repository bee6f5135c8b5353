#include "art/studio.h"

namespace zingaroo::art {

std::span<const Family> shellFamilies() {
    return {};
}

} // namespace zingaroo::art
