#pragma once

#include "engine/global_var_container.h"
#include "engine/rules/draw.h"
#include "runtime/device/device.h"
#include "runtime/services/services.h"
#include "shell/build_settings.h"

namespace zingaroo {

/// The main screen, and with it the whole game. Put it on the stage; its first frame runs the start-up.
/// This class only joins the parts that do the work.
class appshell final : public LibraryClip {
public:
    appshell(const Device& device, const Services& services, const BuildSettings& settings,
             StopSource& stops = weightedStops());
    ~appshell() override;

    const GlobalVarContainer::Vars& vars() const { return bag_.vars; }

private:
    struct Parts;

    void startUp();
    void listenToApplication();
    void startRatePrompt();

    GlobalVarContainer bag_;
    std::unique_ptr<Parts> parts_;
};

} // namespace zingaroo
