#include "art/studio.h"

namespace zingaroo::art {

std::span<const Family> machineFamilies() {
    return {};
}

} // namespace zingaroo::art
