#pragma once

#include "engine/account/inventory.h"
#include "engine/account/server_client.h"
#include "engine/global_var_container.h"
#include "engine/rules/draw.h"
#include "engine/shell_hooks.h"
#include "runtime/device/device.h"

namespace zingaroo {

/// The world outside a machine. All of it outlives the machine's last event.
struct MachineContext {
    const Device& device;
    GlobalVarContainer::Vars& vars;
    Inventory& inventory;
    ServerClient& server;
    StopSource& stops;
    ShellHooks& _parent; ///< The main screen.
};

} // namespace zingaroo
