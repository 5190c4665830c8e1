#pragma once

#include "platform/AdProvider.h"
#include "platform/AppControl.h"
#include "platform/AssetLibrary.h"
#include "platform/Audio.h"
#include "platform/ClipLoader.h"
#include "platform/EventLoop.h"
#include "platform/ProtectedStorage.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/StoreFolder.h"
#include "platform/UrlOpener.h"

namespace platform {

// The services of the runtime, handed by reference to the app. The app's main (or a test harness)
// builds each service and fills this; nothing here is owned. The last three may be left null where a
// program does not need them.
struct Runtime {
    EventLoop& loop;
    Random& random;
    Stage& stage;
    AssetLibrary& assets;
    ClipLoader& clipLoader;
    Audio& audio;
    UrlOpener& urls;
    AppControl& app;
    AdProvider* ads = nullptr;
    StoreFolder* stores = nullptr;
    ProtectedStorage* protectedStorage = nullptr;
};

} // namespace platform
