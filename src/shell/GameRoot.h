#pragma once

#include "base/LayoutTables.h"
#include "base/MatchSettings.h"
#include "base/ScreenHost.h"
#include "base/SettingsState.h"
#include "base/Sounds.h"
#include "base/Stores.h"
#include "match/MatchContext.h"
#include "match/MatchState.h"
#include "online/AccountState.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "platform/EventLoop.h"
#include "platform/GuardedAds.h"
#include "platform/ObjectRef.h"
#include "platform/Runtime.h"
#include "shell/Captions.h"
#include "shell/Figure.h"
#include "shell/ScreenSwitcher.h"
#include "shell/SharedControls.h"
#include "shell/ShellState.h"
#include "shell/StatisticsDisplay.h"
#include "shell/Variables.h"
#include "table/TableContext.h"
#include "table/TableState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Clip;
class Container;
class DisplayObject;
class ProtectedStorage;
class StoreFolder;
class TextField;
} // namespace platform

namespace base {
struct AppContext;
}
namespace online {
class LobbyPoll;
class ServiceAccess;
} // namespace online
namespace match {
class MoveClock;
}

namespace shell {

class AdPacing;
class FigureLoader;
class MascotSwitch;
class QuitFlow;
class Scenes;
class StartUp;

// The shell names the shared types it holds by their short names.
using MatchSettings = base::MatchSettings;
using SavedMatch = base::SavedMatch;
using TableState = table::TableState;

// The single application object. It holds all shared state (grouped by subsystem into plain structs),
// the fifteen screens with their controls, the covers and the run-time registry. The shell's own screens
// see it whole; the other subsystems see only the narrow context it builds for each. Construction builds
// the display tree, the contexts and the screens; RunStartUp() then runs the start-up script once, before
// any event is handled.
class GameRoot : public base::ScreenHost {
  public:
    explicit GameRoot(platform::Runtime& runtime);
    ~GameRoot() override;
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // The start-up script; run once.
    void RunStartUp();

    platform::Runtime& rt;

    // Shared state.
    ShellState shell;
    base::SettingsState settings;
    StatisticsDisplay statistics;
    base::MatchSettings match;
    TableState table;
    base::LayoutTables layout;
    online::OnlineState online;
    online::AccountState account;
    match::MatchState multi;

    SharedControls controls;
    shell::Variables Variables;
    Captions captions;
    base::Stores stores;
    base::Sounds sounds;
    platform::GuardedAds ads;
    platform::TextField* HelpText = nullptr;

    // Subsystems of the shell.
    ScreenSwitcher& screens() { return *screens_; }
    Scenes& scenes() { return *scenes_; }
    AdPacing& adPacing() { return *adPacing_; }
    FigureLoader& figures() { return *figures_; }
    MascotSwitch& mascotSwitch() { return *mascotSwitch_; }
    QuitFlow& quitFlow() { return *quitFlow_; }
    online::LobbyPoll& lobbyPoll() { return *lobbyPoll_; }
    // The way to the multiplayer service and the player's one client (made on first use).
    online::ServiceAccess& serviceAccess() { return *serviceAccess_; }
    match::MoveClock& moveClock() { return *moveClock_; }

    platform::StoreFolder& storeFolder() { return *storeFolder_; }
    platform::ProtectedStorage& protectedStorage() { return *protectedStorage_; }

    // The computer figure and the player's figure; null until they are made.
    Figure* pcFigure() const { return Variables.as<Figure>("QW_ZumbelPC"); }
    Figure* playerFigure() const { return Variables.as<Figure>("QW_ZumbelPlayer"); }
    // Runs fn on the computer figure when it exists: figure steps before it is made are skipped.
    void WithPC(const std::function<void(Figure&)>& fn) const {
        if (auto* f = pcFigure())
            fn(*f);
    }

    // The container of the backdrop and the fifteen screens (on the stage, below every overlay).
    platform::Container& screenLayer() override { return *screenLayer_; }
    void hideAllScreens() override;
    platform::Clip* backdrop() override { return controls.Background; }
    bool constructing() const override { return shell.IsFirstInitialization; }
    void addCaption(platform::Clip& clip) override { captions.add(clip); }
    // Off-stage holder of objects not shown anywhere yet (covers off the stage, controls before a screen
    // first takes them). Objects in it have a parent, so screens can re-parent them by reference.
    platform::Container& storage() { return *storage_; }
    // Moves an object into the off-stage holder.
    void park(platform::DisplayObject& obj);
    // A new clip of clips/<name>.vclip, parked until a screen places it.
    platform::Clip& makeClip(const std::string& name) override;
    // Puts an object on top of the stage (re-parenting it).
    void putOnTop(platform::DisplayObject& obj) override;

    // One-shot delay that does nothing once this GameRoot is gone.
    platform::TimerId Delay(double ms, std::function<void()> fn);
    platform::TimerId Every(double ms, std::function<void()> fn);

    // What the tables, the online screens and the online match see of the app.
    table::TableContext& tableContext() { return *tableContext_; }
    online::OnlineContext& onlineContext() { return *onlineContext_; }
    match::MatchContext& matchContext() { return *matchContext_; }
    // The app seen from the tables, where a table part is handed the whole app (its tests do).
    operator table::TableContext&() { return *tableContext_; }

  private:
    void buildContexts();
    match::MatchContext::Record matchRecord();
    void buildSharedControls();
    void installScreens();
    // A shell screen, which knows its own id and sees the whole GameRoot.
    template <class Page> void installOwn();
    // A screen of another subsystem, which sees only its context and is told its container's name.
    template <class Page, class Context> void installWith(ScreenId id, Context& context);
    bool onStageOwned(const platform::DisplayObject& obj) const;

    std::vector<platform::ObjectRef<const platform::DisplayObject>> stageOwned_;

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::unique_ptr<platform::StoreFolder> ownStoreFolder_;
    std::unique_ptr<platform::ProtectedStorage> ownProtectedStorage_;
    platform::StoreFolder* storeFolder_ = nullptr;
    platform::ProtectedStorage* protectedStorage_ = nullptr;

    platform::Container* screenLayer_ = nullptr;
    std::unique_ptr<platform::Container> storage_;

    std::unique_ptr<base::AppContext> appContext_;
    std::unique_ptr<table::TableContext> tableContext_;
    std::unique_ptr<online::OnlineContext> onlineContext_;
    std::unique_ptr<match::MatchContext> matchContext_;
    std::unique_ptr<ScreenSwitcher> screens_;
    std::unique_ptr<Scenes> scenes_;
    std::unique_ptr<AdPacing> adPacing_;
    std::unique_ptr<FigureLoader> figures_;
    std::unique_ptr<MascotSwitch> mascotSwitch_;
    std::unique_ptr<QuitFlow> quitFlow_;
    std::unique_ptr<online::LobbyPoll> lobbyPoll_;
    std::unique_ptr<online::ServiceAccess> serviceAccess_;
    std::unique_ptr<match::MoveClock> moveClock_;
    std::unique_ptr<StartUp> startUp_;
};

} // namespace shell
