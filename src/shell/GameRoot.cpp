/*
 * Builds the whole app on top of a runtime and takes it down again. The constructor settles which
 * stores to use, creates the helpers, wires them into context structs for the table, online and
 * match parts, and then makes the shared controls and installs the screens. The contexts hold
 * callbacks that look things up when called, which lets parts refer to screens that do not exist
 * yet. Shared clips rest in an off-stage storage container and move to the stage through putOnTop
 * and back through park.
 */
#include "shell/GameRoot.h"

#include "base/AppContext.h"
#include "match/MatchScreen.h"
#include "match/MoveClock.h"
#include "online/LobbyChoice.h"
#include "online/LobbyPoll.h"
#include "online/LobbyRoomClient.h"
#include "online/ProfileScreen.h"
#include "online/RoomsScreen.h"
#include "online/ServiceAccess.h"
#include "online/SignInScreen.h"
#include "platform/AssetLibrary.h"
#include "platform/Clip.h"
#include "platform/NullAdProvider.h"
#include "platform/ProtectedStorageFactory.h"
#include "platform/Stage.h"
#include "platform/StoreFolder.h"
#include "platform/net/ServiceClient.h"
#include "shell/AdPacing.h"
#include "shell/FigureLoader.h"
#include "shell/ForwardingAdProvider.h"
#include "shell/HelpScreen.h"
#include "shell/MainMenuScreen.h"
#include "shell/MascotSwitch.h"
#include "shell/ModeChoiceScreen.h"
#include "shell/MoreGamesScreen.h"
#include "shell/QuitFlow.h"
#include "shell/Scenes.h"
#include "shell/SettingsScreen.h"
#include "shell/StartScreen.h"
#include "shell/StartUp.h"
#include "shell/StatisticsScreen.h"
#include "shell/StoreLinks.h"
#include "shell/TournamentScreen.h"
#include "table/FourPlayerTableScreen.h"
#include "table/TableControls.h"
#include "table/TwoPlayerTableScreen.h"

#include <algorithm>

namespace shell {

namespace {
// The runtime's back end is only borrowed, hence the forwarding wrapper; without one a null
// provider takes its place, so `ads` is never built on an empty pointer.
std::unique_ptr<platform::AdProvider> adsFor(platform::Runtime& rt) {
    if (rt.ads)
        return std::make_unique<ForwardingAdProvider>(*rt.ads);
    return std::make_unique<platform::NullAdProvider>();
}
} // namespace

GameRoot::GameRoot(platform::Runtime& runtime)
    : rt(runtime), sounds(runtime.audio, settings), ads(adsFor(runtime)),
      storage_(std::make_unique<platform::Container>()) {
    // Uses the runtime's folder if it has one, otherwise creates and owns one. Later code goes
    // through storeFolder_ and need not know which case applies.
    if (rt.stores) {
        storeFolder_ = rt.stores;
    } else {
        ownStoreFolder_ = std::make_unique<platform::StoreFolder>();
        storeFolder_ = ownStoreFolder_.get();
    }
    if (rt.protectedStorage) {
        protectedStorage_ = rt.protectedStorage;
    } else {
        // Needs storeFolder_ to be settled already, since its directory is where the protected
        // storage is created.
        ownProtectedStorage_ = platform::ProtectedStorageFactory::create(storeFolder_->dir());
        protectedStorage_ = ownProtectedStorage_.get();
    }
    storage_->setName("Storage");
    // The stage owns this container; screenLayer_ is a plain pointer to it, which the destructor
    // uses to find and remove it.
    screenLayer_ = &rt.stage.emplace<platform::Container>();
    screenLayer_->setName("GameRoot");

    // Order matters from here on: buildContexts dereferences scenes_ and serviceAccess_, and
    // lobbyPoll_ and moveClock_ in turn dereference the contexts it makes.
    screens_ = std::make_unique<ScreenSwitcher>();
    scenes_ = std::make_unique<Scenes>(*this);
    adPacing_ = std::make_unique<AdPacing>(*this);
    figures_ = std::make_unique<FigureLoader>(*this);
    mascotSwitch_ = std::make_unique<MascotSwitch>(*this);
    quitFlow_ = std::make_unique<QuitFlow>(*this);
    serviceAccess_ = std::make_unique<online::ServiceAccess>(rt.loop);
    buildContexts();
    lobbyPoll_ = std::make_unique<online::LobbyPoll>(*onlineContext_);
    moveClock_ = std::make_unique<match::MoveClock>(*matchContext_);
    startUp_ = std::make_unique<StartUp>(*this);

    // Controls and screens come last: the controls register with mascotSwitch_, and the screens
    // take the finished contexts and lobbyPoll_.
    buildSharedControls();
    installScreens();
}

GameRoot::~GameRoot() {
    // Expires the token that Delay and Every check, so callbacks still waiting in the loop do
    // nothing instead of reaching a destroyed root.
    alive_.reset();
    startUp_->Shutdown();
    // Take back everything this app put on the stage, so the stage outlives it cleanly.
    auto& stage = rt.stage;
    // Collected first and removed afterwards, because removing a child while walking
    // stage.children() would disturb the loop. Children put there by others are left alone.
    std::vector<platform::DisplayObject*> ours;
    for (const auto& child : stage.children())
        if (child.get() == screenLayer_ || onStageOwned(*child))
            ours.push_back(child.get());
    for (auto* obj : ours)
        stage.removeChild(*obj);
}

void GameRoot::RunStartUp() {
    startUp_->Run();
}

// Named fields, so a context that gains a field gets it here by name.
void GameRoot::buildContexts() {
    // Written as reset(new ...) because make_unique cannot pass on named field initialisers. This
    // context comes first: the other three refer to it.
    appContext_.reset(new base::AppContext{
        .settings = settings,
        .stores = stores,
        .storeFolder = *storeFolder_,
        .protectedStorage = *protectedStorage_,
        .rt = rt,
        .host = *this,
        .pcFigure = [this] { return pcFigure(); },
        .playerFigure = [this] { return playerFigure(); },
        .Delay = [this](double ms, std::function<void()> fn) { return Delay(ms, std::move(fn)); },
        .HideBanner = [this] { adPacing_->HideBanner(); },
        .ShowAdMobNew = [this] { adPacing_->ShowAdMobNew(); },
    });
    // Makes a callback that enters one fixed screen. screens_ is read when the callback runs, so
    // the target may be installed later.
    auto to = [this](ScreenId id) { return [this, id] { screens_->Enter(id); }; };
    // Must exist before the match context, which takes a reference to it.
    tableContext_.reset(new table::TableContext{
        .table = table,
        .match = match,
        .layout = layout,
        .sounds = sounds,
        .app = *appContext_,
        .scenes = *scenes_,
        .mascotToggle = {.button = [this] { return controls.ShowZumbel6Button; },
                         .frame = [this] { return mascotSwitch_->toggleFrame(); },
                         .ZumbelShowing = [this] { mascotSwitch_->ZumbelShowing(); },
                         .add = [this](platform::Clip& toggle) { mascotSwitch_->addToggle(toggle); }},
        .exits = {.MainMenu = to(ScreenId::Screen2),
                  .Tournament = to(ScreenId::Screen5),
                  .TwoPlayerTable = to(ScreenId::Screen6)},
    });
    // Lets the online part act on the match only through these callbacks. teardown and
    // closeConnection both detach the match screen, but teardown also sets the match mode back to
    // Menu.
    onlineContext_.reset(new online::OnlineContext{
        .state = online,
        .app = *appContext_,
        .MainMode = table.MainMode,
        .exits = {.MainMenu = to(ScreenId::Screen2),
                  .ModeChoice = to(ScreenId::Screen2Plus),
                  .SignIn = to(ScreenId::ScreenSignIn),
                  .Profile = to(ScreenId::ScreenProfile),
                  .Lobby = to(ScreenId::ScreenLobby),
                  .Rooms = to(ScreenId::ScreenRooms),
                  .Match = to(ScreenId::ScreenMulti)},
        .account = account,
        .service = *serviceAccess_,
        .scenes = *scenes_,
        .storePage = StoreLinks::address(StoreLinks::Page::Vorlik),
        .sounds = sounds,
        .ZumbelOnlineId = match.ZumbelOnlineId,
        .match = {
            .running = [this] { return multi.MatchStatus == match::MatchStatus::Yes; },
            .settle = [this] { multi.MatchStatus = match::MatchStatus::No; },
            .screenShown = [this] { return screens_->isVisible(ScreenId::ScreenMulti); },
            .teardown =
                [this] {
                    multi.MainModeMulti = match::MatchMode::Menu;
                    screens_->Detach(ScreenId::ScreenMulti);
                },
            .closeConnection = [this] { screens_->Detach(ScreenId::ScreenMulti); },
            .GoToMultiPageNow =
                [this] { screens_->pageAs<match::MatchScreen>(ScreenId::ScreenMulti).GoToMultiPageNow(); },
            .setOwnMatchPlace = [this](int place) { multi.OwnMatchPlace = place; },
            .setOpponentMatchPlace = [this](int place) { multi.OpponentMatchPlace = place; }},
        .toggle = {.add = [this](platform::Clip& c) { mascotSwitch_->addToggle(c); },
                   .frame = [this] { return mascotSwitch_->toggleFrame(); },
                   .ZumbelShowing = [this] { mascotSwitch_->ZumbelShowing(); }},
    });
    matchContext_.reset(new match::MatchContext{
        .state = multi,
        .online = online,
        .app = *appContext_,
        .MainMode = table.MainMode,
        .exits = {.MainMenu = to(ScreenId::Screen2), .Rooms = to(ScreenId::ScreenRooms)},
        .startOverlay = [this]() -> platform::Clip* {
            // The callback exists before any screen is installed, so it answers nullptr until
            // Screen6 is there; the two `screen` callbacks below follow the same rule.
            if (!screens_->has(ScreenId::Screen6))
                return nullptr;
            return &screens_->pageAs<table::TwoPlayerTableScreen>(ScreenId::Screen6)
                        .controls()
                        .StartAnimation;
        },
        .table = *tableContext_,
        .record = matchRecord(),
        .lobbyRoom =
            {.WaitRequest =
                 [this] { return &screens_->pageAs<online::RoomsScreen>(ScreenId::ScreenRooms).WaitRequest; },
             .Go321 = [this] { return &screens_->pageAs<online::RoomsScreen>(ScreenId::ScreenRooms).Go321; },
             .screen = [this]() -> online::RoomsScreen* {
                 // Unlike WaitRequest and Go321 above, which expect the rooms screen to be
                 // installed, this one may be asked at any time.
                 if (!screens_->has(ScreenId::ScreenRooms))
                     return nullptr;
                 return &screens_->pageAs<online::RoomsScreen>(ScreenId::ScreenRooms);
             }},
        .account = account,
        .screen = [this]() -> match::MatchScreen* {
            if (!screens_->has(ScreenId::ScreenMulti))
                return nullptr;
            return &screens_->pageAs<match::MatchScreen>(ScreenId::ScreenMulti);
        },
    });
}

// The player record's keys the match result changes, the lobby's "Rating" and the service's booking of a
// computer match.
match::MatchContext::Record GameRoot::matchRecord() {
    // Reads a whole number from the "Profile" object. A missing profile, a missing key or a value
    // that is not a number gives the fallback; a fraction is cut off, so 1012.7 reads as 1012.
    auto profileInt = [this](const char* key, int fallback) {
        const auto& data = account.PlayerObject.data;
        // On JSON that is not an object, find returns end(), so a record not loaded yet needs no
        // check of its own.
        const auto p = data.find("Profile");
        if (p == data.end() || !p->is_object())
            return fallback;
        const auto v = p->find(key);
        return v != p->end() && v->is_number() ? static_cast<int>(v->get<double>()) : fallback;
    };
    // Creates whatever is missing on the way to the key, so a first write works on an empty
    // record.
    auto setProfile = [this](const char* key, int value) {
        auto& data = account.PlayerObject.data;
        // Indexing by key throws on JSON such as a string or an array, so anything that is not an
        // object is replaced first.
        if (!data.is_object())
            data = nlohmann::json::object();
        if (!data["Profile"].is_object())
            data["Profile"] = nlohmann::json::object();
        data["Profile"][key] = value;
    };
    auto rooms = [this]() -> online::LobbyRoomClient& {
        // Looked up on each call, because the rooms screen is installed only after this record is
        // built.
        return screens_->pageAs<online::RoomsScreen>(ScreenId::ScreenRooms).lobby();
    };
    // The helpers above are locals, so the callbacks copy them; what they capture is just `this`,
    // which stays valid after the return. A count that is missing starts at 0, so the first win
    // stores 1.
    return {
        .UserId =
            [this] {
                // An absent or non-text id gives an empty string.
                const auto& data = account.PlayerObject.data;
                const auto p = data.find("Profile");
                if (p != data.end() && p->is_object())
                    if (const auto id = p->find("UserId"); id != p->end() && id->is_string())
                        return id->get<std::string>();
                return std::string();
            },
        .Rating = [profileInt] { return profileInt("Rating", 1000); },
        .setRating = [setProfile](int rating) { setProfile("Rating", rating); },
        .addWon = [profileInt, setProfile] { setProfile("Won", profileInt("Won", 0) + 1); },
        .addLost = [profileInt, setProfile] { setProfile("Lost", profileInt("Lost", 0) + 1); },
        .SendRating = [rooms,
                       profileInt] { rooms().send("Rating", std::to_string(profileInt("Rating", 1000))); },
        .ReportComputerMatch =
            [this](int opponent, int outcome, std::function<void(int, int)> booked,
                   std::function<void()> refused) {
                // The service's error details are dropped: the match learns only that the booking
                // was refused, and an empty `refused` is skipped.
                serviceAccess_->PlayerClient().reportComputerMatch(
                    opponent, outcome, std::move(booked),
                    [refused = std::move(refused)](const platform::net::ServiceError&) {
                        if (refused)
                            refused();
                    });
            },
    };
}

// Makes the clips that several parts share. The pointers in `controls` do not own them; the
// container a clip currently sits in does. Must run after mascotSwitch_ is made.
void GameRoot::buildSharedControls() {
    // Goes directly into the screen layer, while the clips below start out in storage.
    auto& bg = screenLayer_->addChild(rt.assets.makeClip("Background"));
    bg.setName("Background");
    controls.Background = &bg;
    controls.PrepareData = &makeClip("PrepareData");
    controls.InitializationPicture = &makeClip("InitializationPicture");
    controls.ExitPausePicture = &makeClip("ExitPausePicture");
    controls.StarStartAnimation = &makeClip("StarStartAnimation");
    controls.ExitButton = &makeClip("ExitButton");
    controls.GoToMolvexTrendal = &makeClip("GoToMolvexTrendal");
    controls.GoToPelvarVorlik = &makeClip("GoToPelvarVorlik");
    controls.QuitButton = &makeClip("QuitButton");
    // Every mascot toggle shares the table toggle's art and keeps its own control name.
    controls.ShowZumbelNew1Button = &makeClip("ShowZumbel6Button");
    // Replaces the name makeClip has just set, which is that of the art.
    controls.ShowZumbelNew1Button->setName("ShowZumbelNew1Button");
    controls.ShowZumbelNew2Button = &makeClip("ShowZumbel6Button");
    controls.ShowZumbelNew2Button->setName("ShowZumbelNew2Button");
    controls.ShowZumbel6Button = &makeClip("ShowZumbel6Button");
    controls.FirstZumbel = &makeClip("FirstZumbel");
    // The loading cover is up while start-up applies the stored language, so it follows it too.
    captions.add(*controls.PrepareData);
    captions.add(*controls.ExitButton);
    captions.add(*controls.QuitButton);
    mascotSwitch_->addToggle(*controls.ShowZumbelNew1Button);
    mascotSwitch_->addToggle(*controls.ShowZumbelNew2Button);
    mascotSwitch_->addToggle(*controls.ShowZumbel6Button);
}

void GameRoot::installScreens() {
    installOwn<StartScreen>();
    installOwn<ModeChoiceScreen>();
    installOwn<MainMenuScreen>();
    installOwn<StatisticsScreen>();
    installOwn<SettingsScreen>();
    installOwn<TournamentScreen>();
    // The two tables share the start overlay on the stage.
    auto twoPlayer =
        std::make_unique<table::TwoPlayerTableScreen>(*tableContext_, screenName(ScreenId::Screen6));
    // Taken before the page is moved into the switcher. Moving the unique_ptr does not move the
    // page, so both references stay good for the four-player table, which depends on the
    // two-player page staying alive.
    auto& startOverlay = twoPlayer->controls().StartAnimation;
    auto& startTexts = *twoPlayer->controls().StartAnimationTexts;
    screens_->install(ScreenId::Screen6, std::move(twoPlayer));
    screens_->install(ScreenId::Screen7,
                      std::make_unique<table::FourPlayerTableScreen>(
                          *tableContext_, screenName(ScreenId::Screen7), startOverlay, startTexts));
    installOwn<MoreGamesScreen>();
    installOwn<HelpScreen>();
    installWith<online::SignInScreen>(ScreenId::ScreenSignIn, *onlineContext_);
    installWith<online::ProfileScreen>(ScreenId::ScreenProfile, *onlineContext_);
    auto lobbyChoice =
        std::make_unique<online::LobbyChoice>(*onlineContext_, screenName(ScreenId::ScreenLobby));
    // The poll keeps a plain pointer to the page, taken before ownership passes to the switcher in
    // the next statement; afterwards lobbyChoice is empty.
    lobbyPoll_->setRequest([choice = lobbyChoice.get()] { choice->AskForRoomCounts(); });
    screens_->install(ScreenId::ScreenLobby, std::move(lobbyChoice));
    installWith<online::RoomsScreen>(ScreenId::ScreenRooms, *onlineContext_);
    installWith<match::MatchScreen>(ScreenId::ScreenMulti, *matchContext_);
}

template <class Page> void GameRoot::installOwn() {
    auto page = std::make_unique<Page>(*this);
    // Read in a statement of its own: inside the install call, the page could already have been
    // moved from when id() is evaluated.
    const ScreenId id = page->id();
    screens_->install(id, std::move(page));
}

// For pages that depend on a context instead of the root. They do not report an id themselves
// here, so the caller names it.
template <class Page, class Context> void GameRoot::installWith(ScreenId id, Context& context) {
    screens_->install(id, std::make_unique<Page>(context, screenName(id)));
}

void GameRoot::hideAllScreens() {
    screens_->TurnOfAllScreens();
}

// Moves the object into storage, which is not on the stage, so it is kept alive but not drawn.
void GameRoot::park(platform::DisplayObject& obj) {
    storage_->addChild(obj);
}

platform::Clip& GameRoot::makeClip(const std::string& name) {
    // Storage owns the new clip until it is added to another container.
    auto& clip = storage_->addChild(rt.assets.makeClip(name));
    clip.setName(name);
    return clip;
}

void GameRoot::putOnTop(platform::DisplayObject& obj) {
    // Added as the stage's newest child, above what is already there, even if it was on the stage
    // before.
    rt.stage.addChild(obj);
    // Recorded once per object. The entry stays after a park, which does no harm: the destructor
    // looks only at what is on the stage at that moment.
    if (!onStageOwned(obj))
        stageOwned_.emplace_back(obj);
}

platform::TimerId GameRoot::Delay(double ms, std::function<void()> fn) {
    // The timer may outlive this root, so it holds a weak token, not just the callback. Nothing is
    // cancelled when the root goes; the callback is merely skipped.
    std::weak_ptr<int> alive = alive_;
    return rt.loop.delay(ms, [alive, fn = std::move(fn)] {
        if (!alive.expired())
            fn();
    });
}

platform::TimerId GameRoot::Every(double ms, std::function<void()> fn) {
    // The same guard for a repeating timer: after the root is gone its ticks do nothing. The
    // returned id is what a caller needs to end it earlier.
    std::weak_ptr<int> alive = alive_;
    return rt.loop.every(ms, [alive, fn = std::move(fn)] {
        if (!alive.expired())
            fn();
    });
}

bool GameRoot::onStageOwned(const platform::DisplayObject& obj) const {
    // Compares identity, not names, since several clips can share the same art.
    return std::any_of(stageOwned_.begin(), stageOwned_.end(),
                       [&obj](const auto& owned) { return owned.get() == &obj; });
}

} // namespace shell
