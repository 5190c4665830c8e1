#pragma once

namespace platform {

class AdProvider;
class AppControl;
class AssetLibrary;
class Audio;
class ClipLoader;
class EventLoop;
class StoreFolder;
class ProtectedStorage;
class Random;
class Stage;
class UrlOpener;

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
