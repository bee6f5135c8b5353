#pragma once

#include "runtime/device/application.h"
#include "runtime/device/audio.h"
#include "runtime/device/clock.h"
#include "runtime/device/http.h"
#include "runtime/device/local_store.h"
#include "runtime/device/log.h"
#include "runtime/device/random.h"
#include "runtime/display/library.h"
#include "runtime/display/stage.h"

namespace zingaroo {

/// The facilities that every device has. All of them outlive the game.
struct Device {
    Stage& stage;
    const Library& library;
    Application& application;
    const Clock& clock;
    Random& random;
    LocalStore& store;
    Http& http;
    Log& log;
};

} // namespace zingaroo
