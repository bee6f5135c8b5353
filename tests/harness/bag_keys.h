#pragma once

#include "engine/global_var_container.h"
#include "runtime/data/value.h"

namespace zingaroo::harness {

/// The state bag by its key names. The open machine stands there as the name of its theme class.
Values bagByKeys(const GlobalVarContainer::Vars& vars);

} // namespace zingaroo::harness
