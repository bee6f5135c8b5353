#pragma once

#include "engine/account/inventory.h"
#include "engine/account/server_client.h"
#include "runtime/device/device.h"
#include "runtime/services/services.h"
#include "shell/build_settings.h"
#include "shell/main_screen.h"
#include "shell/page_views.h"

namespace zingaroo {

enum class ScreenState { Chooser, Login, Lobby, Machine };

/// What several parts of the main screen must know of one another.
struct ShellFlags {
    ScreenState gamelevel = ScreenState::Login;
    /// A machine has been created and is not yet set up.
    bool machineLoading = false;
    /// A login has succeeded in this run. Never cleared.
    bool logged_in = false;
    bool logging_in = false;
    /// A Cloud login is waiting for the protected storage. Any other login takes over from it.
    bool awaitingPassword = false;
    /// The next deactivation is the store's purchase screen, not the player leaving.
    bool isBuying = false;
    /// An advertisement, or the social login's screen, lies over the app, which ignores activation meanwhile.
    bool isAdOver = false;
    bool isFBOver = false;
};

/// What every part of the main screen works with.
struct ShellContext {
    const Device& device;
    const Services& services;
    const BuildSettings& settings;
    GlobalVarContainer::Vars& vars;
    ShellFlags& flags;
    MainScreen& screen;
    Inventory& inventory;
    ServerClient& server;
    PageViews& pages;
    /// Guards every callback that is handed to the device or to a service.
    const Lifetime& lifetime;

    void log(std::string_view line) const { device.log.write(line); }

    /// A link whose setting is empty opens nothing.
    void openLink(const std::string& url) const {
        if (services.browser && !url.empty())
            services.browser->open(url);
    }
};

} // namespace zingaroo
