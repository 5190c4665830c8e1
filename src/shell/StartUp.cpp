/*
 * Brings the game from an empty root to a start screen waiting under the loading cover. Run goes
 * through the steps in a fixed order: covers, stores, table objects, one pass through every
 * screen, then language and online play. Later steps rely on earlier ones, since screens draw from
 * the settings that openStores reads and the sign-in fields take their text from the player store.
 * Objects made here are handed to the root's storage, while the state structures keep plain
 * pointers to them. Figure loading is only scheduled, and its end is what later opens the start
 * screen.
 */
#include "shell/StartUp.h"

#include "match/MoveClock.h"
#include "online/LobbyPoll.h"
#include "online/ProfileScreen.h"
#include "online/TekstField.h"
#include "platform/AssetLibrary.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/GlowFilter.h"
#include "platform/ProtectedStorage.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "shell/FigureLoader.h"
#include "shell/GameRoot.h"
#include "shell/HelpTexts.h"
#include "shell/QuitFlow.h"
#include "table/Card.h"
#include "table/rules/RatingRules.h"

namespace shell {

namespace {
// Scales a clip so its nominal box is w by h (a clip without art keeps scale 1).
void sizeTo(platform::Clip& clip, double w, double h) {
    // Both sizes are read before either scale is set. Art of 30 by 36 fitted to 15 by 18 gets a
    // scale of 0.5 each way.
    const double cw = clip.width();
    const double ch = clip.height();
    // An empty clip would otherwise cause a division by zero.
    if (cw > 0 && ch > 0) {
        clip.setScaleX(w / cw);
        clip.setScaleY(h / ch);
    }
}
// Makes a clip from the art `art` under the control name `name` the table code knows it by.
platform::Clip& namedClip(GameRoot& root, const char* art, const char* name) {
    // Art and control name are separate so that one drawing can serve several roles, such as
    // HandPlayer art under the names HandInv and Hand.
    auto& clip = root.makeClip(art);
    clip.setName(name);
    return clip;
}
constexpr std::uint32_t kPortraitFill = 0xFFDDDDDD;
} // namespace

void StartUp::Run() {
    // A second run would make every card and field again and replace the pointers to the first
    // set.
    if (ran_)
        return;
    // Set before the work starts, so a call made from within one of the steps returns at once as
    // well.
    ran_ = true;
    coversAndAds();                                                          // steps 1-4
    openMascotStore();                                                       // steps 5-6
    // This only queues the loading; the steps below do not wait for it, and nothing in them may
    // count on the figures being there.
    root_.Delay(kLoadFiguresMs, [this] { root_.figures().LoadZumbeles(); }); // step 7
    makeTexts();                                                             // step 8
    root_.screens().TurnOfAllScreens();                                      // step 9
    // Has to come before the construction pass, because entering the settings screen draws its
    // controls from root_.settings.
    openStores();                                                            // step 10
    setUpTables();                                                           // step 11
    constructionPass();                                                      // step 12
    afterConstruction();                                                     // steps 13-15
    // The construction pass has therefore run with the default language; the stored one is applied
    // from here on.
    openLanguage();                                                          // steps 16-17
    setUpOnline();                                                           // steps 18-24
}

void StartUp::Shutdown() {
    root_.quitFlow().Unwire();
    root_.lobbyPoll().Stop();
}

// The loading cover goes on top first, so the building that follows happens out of sight.
void StartUp::coversAndAds() {
    auto& c = root_.controls;
    if (c.PrepareData)
        root_.putOnTop(*c.PrepareData);
    if (c.InitializationPicture)
        c.InitializationPicture->gotoAndStop(1);
    root_.ads.start(platform::build::kAdPublisherId);
    root_.shell.AdMobId = 50;
    root_.shell.IsAdMobPossible = true;
    root_.shell.IsFirstInitialization = true;
}

void StartUp::openMascotStore() {
    root_.stores.SharedZumbelData = std::make_unique<base::ZumbelDataStore>(root_.storeFolder());
    root_.stores.SharedZumbelData->Check();
    auto& c = root_.controls;
    // While this is false the start screen hides its buttons and plays no scene, so it must be
    // cleared before any screen is entered.
    root_.shell.IsZumbelReady = false;
    for (auto* toggle : {c.ShowZumbelNew1Button, c.ShowZumbelNew2Button})
        if (toggle)
            toggle->setVisible(false);
    root_.shell.WaitSecondId = 0;
    if (c.StarStartAnimation) {
        c.StarStartAnimation->setVisible(false);
        // Rests hidden on this frame until the introduction plays it from frame 1.
        c.StarStartAnimation->gotoAndStop(26);
    }
    root_.shell.InstalledAppVersion = platform::build::kInstalledAppVersion;
}

void StartUp::makeTexts() {
    auto& st = root_.shell;
    // The shared opening stops just before the colour value, and each of the first three styles
    // adds its own. The fourth entry holds the closing tags, so a chat line is one of the first
    // three, the text, then the fourth.
    const std::string open = "<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"18\" COLOR=\"";
    st.ChatStyle = {open + "#000000\">", open + "#003871\">", open + "#990000\">", "</FONT></P>"};
    if (auto* pause = root_.controls.ExitPausePicture)
        pause->setVisible(false);
    st.HtmlArray = {"", HelpTexts::English(), HelpTexts::Serbian()};
    // The storage owns the field and keeps it alive while no screen shows it; root_.HelpText is a
    // plain pointer to it.
    auto& help = root_.storage().emplace<platform::TextField>();
    help.setName("HelpText");
    help.setPosition(10, 10);
    help.setSize(780, 460);
    help.setMultiline(true);
    help.setWordWrap(true);
    help.setEditable(false);
    // Entry 1 matches the default LanguageId, as the stored language is not read until
    // openLanguage.
    help.setHtmlText(st.HtmlArray[1]);
    root_.HelpText = &help;
}

// Each store is created on the same folder and checked before use; the player store's check also
// needs the protected storage.
void StartUp::openStores() {
    auto& folder = root_.storeFolder();
    auto& s = root_.stores;
    s.SharedPlayerData = std::make_unique<base::PlayerDataStore>(folder);
    s.SharedPlayerData->Check(root_.protectedStorage());
    s.SharedVorlikData = std::make_unique<base::VorlikDataStore>(folder);
    s.SharedVorlikData->Check();
    s.SharedContinueData = std::make_unique<base::ContinueDataStore>(folder);
    s.SharedContinueData->Check();
    // Must follow the check of this store. It fills the fields that the screens show and change.
    s.SharedVorlikData->ReadInto(root_.settings);
}

void StartUp::setUpTables() {
    root_.statistics = StatisticsDisplay{};
    root_.match = base::MatchSettings{};
    if (auto* bg = root_.controls.Background)
        bg->gotoAndStop(2);
    // Keep the card objects and display objects across a reset of the plain fields.
    root_.table = TableState{};
    // The assignment above replaces the structure that holds the display and card pointers, so
    // these two calls must come after it or their results would be lost.
    makeTableDisplays();
    makeCards();
    root_.shell.LanguageId = 1;
    root_.online.IsBlinkingNow = false;
}

void StartUp::makeCards() {
    // All cards share this one set of art data, while each gets a mask clip of its own.
    auto art = root_.rt.assets.clipData("Card");
    for (std::size_t i = 0; i < root_.table.CardsImage.size(); ++i) {
        auto card = std::make_unique<table::Card>(art, root_.rt.assets.makeClip("CardMask"));
        card->setName("Card");
        card->Mode = rules::CardMode::InStock;
        // Ownership moves to the storage, and CardsImage keeps the address of the stored card. The
        // pointers are valid only as long as the storage holds the cards.
        root_.table.CardsImage[i] = &root_.storage().addChild(std::move(card));
    }
}

void StartUp::makeTableDisplays() {
    auto& t = root_.table;
    // These are only created here; unlike the pictures below they get no size or position yet.
    for (auto& p : t.MatchPointsPicture)
        p = &root_.makeClip("NumberWhite");
    const double pairY[2] = {403, 457};
    for (std::size_t i = 0; i < t.PairPointsPicture.size(); ++i) {
        t.PairPointsPicture[i] = &root_.makeClip("NumberWhite");
        sizeTo(*t.PairPointsPicture[i], 15, 18);
        t.PairPointsPicture[i]->setPosition(20, pairY[i]);
    }
    // The last two entries start at x -200, left of the visible area, while the first two have
    // places on the table.
    const double gameX[4] = {43, 43, -200, -200};
    const double gameY[4] = {298, 53, 240, 240};
    for (std::size_t i = 0; i < t.GamePointsPicture.size(); ++i) {
        t.GamePointsPicture[i] = &root_.makeClip("NumberWhite");
        sizeTo(*t.GamePointsPicture[i], 21, 25);
        t.GamePointsPicture[i]->setPosition(gameX[i], gameY[i]);
    }
    // The second entry stands near the right edge and uses its own art; the index ties name, x and
    // y together, so the three arrays must be changed as one.
    const char* x4Names[4] = {"NumberWhite", "NumberWhiteRightSymbol", "NumberWhite", "NumberWhite"};
    const double x4X[4] = {392, 715, 392, 85};
    const double x4Y[4] = {310, 185, 55, 185};
    for (std::size_t i = 0; i < t.GamePointsPicturex4.size(); ++i) {
        t.GamePointsPicturex4[i] = &root_.makeClip(x4Names[i]);
        sizeTo(*t.GamePointsPicturex4[i], 12, 15);
        t.GamePointsPicturex4[i]->setPosition(x4X[i], x4Y[i]);
    }
    // Seat 0's hand reaches up from below the screen: the same art turned upside down about the carried
    // card's centre.
    const char* tallies[4] = {"TableLinkePlayer", "TableLinke", "TableLinkePlayer", "TableLinke"};
    // Index 0 gets names of its own for hand and thumb, which sets it apart from the other three
    // that share theirs.
    const char* hands[4] = {"HandInv", "Hand", "Hand", "Hand"};
    const char* thumbs[4] = {"HandThumbInv", "HandThumb", "HandThumb", "HandThumb"};
    for (std::size_t i = 0; i < 4; ++i) {
        t.TablePointsPicture[i] = &namedClip(root_, "TablePointsPicture", tallies[i]);
        t.HandPlayer[i] = &namedClip(root_, "HandPlayer", hands[i]);
        t.HandPlayerThumb[i] = &namedClip(root_, "HandPlayerThumb", thumbs[i]);
        if (i == 0) {
            // A negative scale mirrors the clip top to bottom. Hand and thumb are separate clips,
            // so both need it to stay aligned.
            t.HandPlayer[i]->setScaleY(-1);
            t.HandPlayerThumb[i]->setScaleY(-1);
        }
    }
    t.RobotTwoHands = &namedClip(root_, "RobotTwoHands", "TakesHand");
    // Waits above the top edge of the screen until it is moved into view.
    t.RobotTwoHands->setPosition(400, -280);
}

// Enters every screen once while IsFirstInitialization is still true; afterConstruction then
// clears the flag and undoes the showing and the handlers.
void StartUp::constructionPass() {
    auto& s = root_.screens();
    for (const auto id : kAllScreens)
        s.Enter(id);
}

void StartUp::afterConstruction() {
    auto& c = root_.controls;
    root_.shell.IsFirstInitialization = false;
    // Entering the screens may have put other clips above the cover, so it is raised again.
    if (c.PrepareData)
        root_.putOnTop(*c.PrepareData);
    if (c.QuitButton)
        c.QuitButton->setVisible(false);
    root_.quitFlow().WireExitButton();
    auto& s = root_.screens();
    // All screens were entered in the pass, so all are hidden and detached before one is really
    // opened. Detaching after GoToScreen1 would take the start screen's handlers away again.
    s.TurnOfAllScreens();
    for (const auto id : kAllScreens)
        s.Detach(id);
    s.GoToScreen1();
    // Raised once more because opening the start screen comes after the earlier call.
    if (c.PrepareData)
        root_.putOnTop(*c.PrepareData);
    // The start screen waits under the loading cover until the figures are ready: its art can be
    // readied meanwhile, so it shows at once when the cover goes.
    root_.rt.stage.prefetch(root_.rt.stage);
}

void StartUp::openLanguage() {
    auto& lang = root_.stores.SharedLanguageData;
    lang = std::make_unique<base::LanguageDataStore>(root_.storeFolder());
    lang->Check();
    // Replaces the default of 1 that setUpTables set, and has to be read before the captions are
    // told the language.
    root_.shell.LanguageId = lang->LanguageId();
    root_.captions.SetLanguage(root_.shell.LanguageId);
    root_.shell.CapArray = {25, 25, 12, 26, 45, 18, 52, 22, 32, 9, 9};
}

void StartUp::setUpOnline() {
    auto& o = root_.online;
    // The reset comes first because the field and bitmap pointers made below are stored in this
    // structure.
    o = online::OnlineState{};
    makeSignInFields();
    makeAvatarParts();
    root_.lobbyPoll().Start();
    setOnlineOpponents();
    root_.multi = match::MatchState{};
    root_.moveClock().Start();
    // Wired last, so quitting by button or key comes into play only once the online parts are set
    // up.
    root_.quitFlow().WireQuitButtonAndKeys();
}

void StartUp::makeSignInFields() {
    auto& o = root_.online;
    auto& players = *root_.stores.SharedPlayerData;
    // The slot is the address of the pointer in OnlineState, which lets one loop build all three
    // fields and still store each in its own member.
    struct FieldSpec {
        platform::TextField** slot;
        const char* name;
        std::string text;
        double y;
    };
    // The fields are 40 high and 60 apart, which leaves 20 units between them.
    FieldSpec specs[3] = {{&o.UserNameField, "UserNameField", players.UserName(), 140},
                          {&o.UserEmailField, "UserEmailField", players.UserEmail(), 200},
                          // A kept secret never shows in a field, not even masked.
                          {&o.UserPasswordField, "UserPasswordField", players.PasswordEntry(), 260}};
    for (auto& f : specs) {
        auto& field = root_.storage().emplace<platform::TextField>();
        field.setName(f.name);
        online::TekstField(field, 300, f.y, 400, 40, 0xFFFFFF, f.text, true, platform::TextAlign::Center);
        platform::GlowFilter glow;
        glow.color = 0x333333;
        glow.alpha = 1;
        glow.blurX = 5;
        glow.blurY = 5;
        glow.strength = 2;
        glow.quality = 3;
        field.setFilters({glow});
        field.setBackgroundColor(0x4FAAEE);
        *f.slot = &field;
    }
    // Limits typing to letters, digits, spaces and underscores; together with the next line a name
    // has at most 20 such characters.
    o.UserNameField->setRestrict("a-zA-Z 0-9_");
    o.UserNameField->setMaxChars(20);
    o.UserEmailField->setEditable(true);
    o.UserEmailField->setMaxChars(60);
    o.UserPasswordField->setEditable(true);
    o.UserPasswordField->setMaxChars(20);
    o.UserPasswordField->setMasked(true);
}

void StartUp::makeAvatarParts() {
    auto& o = root_.online;
    auto& profile = root_.screens().pageAs<online::ProfileScreen>(ScreenId::ScreenProfile);
    // Made as a child of the profile screen's avatar holder, so that page must already exist. It
    // stays hidden until there is something to show.
    auto& avatar = profile.ProfileAvatar.emplace<platform::Clip>();
    avatar.setName("ZumbelAvatarPicture");
    avatar.setVisible(false);
    o.ZumbelAvatarPicture = &avatar;
    o.BMD = std::make_shared<platform::BitmapData>(240, 300, kPortraitFill);
    o.BMD1 = std::make_shared<platform::BitmapData>(240, 300, kPortraitFill);
    o.BMD2 = std::make_shared<platform::BitmapData>(240, 300, kPortraitFill);
    // Each Bitmap is given the same shared pixel data that the state keeps, so the pixels live as
    // long as either of them does.
    o.BitMapa = &root_.storage().emplace<platform::Bitmap>(o.BMD);
    o.BitMapa1 = &root_.storage().emplace<platform::Bitmap>(o.BMD1);
    o.BitMapa2 = &root_.storage().emplace<platform::Bitmap>(o.BMD2);
    for (std::size_t n = 0; n < profile.ChangeParts.size(); ++n) {
        auto* part = profile.ChangeParts[n];
        // Empty slots are skipped without renumbering, so the number in a name always equals the
        // index in ChangeParts.
        if (!part)
            continue;
        root_.Variables.set("Change_Part_" + std::to_string(n), *part);
        // The overlay is a child of the part, so it moves and scales with it, and it is kept
        // almost invisible so the part shows through.
        auto& hit = part->addChild(root_.rt.assets.makeClip("Symbol_Gesture"));
        hit.setName("Zumbel_Change_" + std::to_string(n));
        hit.setAlpha(0.02);
        root_.Variables.set("Zumbel_Change_" + std::to_string(n), hit);
    }
}

void StartUp::setOnlineOpponents() {
    auto& o = root_.online;
    o.ZumbelOnlineNames = {"Zumbel Clown",  "Zumbel Indian",   "Zumbel Cowboy", "Zumbel Singer",
                           "Zumbel Pirate", "Zumbel Handyman", "Zumbel Sailor", "Zumbel Fireman",
                           "Zumbel King",   "Zumbel Genius"};
    // The rating comes from the opponent's index, so names, ratings and part rows must keep the
    // same order.
    for (std::size_t i = 0; i < o.ZumbelRating.size(); ++i)
        o.ZumbelRating[i] = rules::RatingRules::computerRating(static_cast<int>(i));
    // One row for each name above, with twelve part frames in a row, the same count that the start
    // screen passes to ShowAll.
    o.ZumbelPartsOnline = {{{2, 10, 33, 6, 85, 2, 3, 5, 2, 2, 25, 50},
                            {3, 2, 2, 3, 12, 2, 2, 2, 2, 2, 12, 66},
                            {2, 2, 2, 2, 24, 2, 2, 6, 6, 8, 26, 55},
                            {2, 2, 2, 2, 38, 2, 2, 2, 23, 2, 45, 56},
                            {2, 2, 10, 2, 86, 2, 2, 3, 37, 2, 18, 49},
                            {2, 2, 2, 2, 2, 2, 2, 4, 21, 2, 52, 5},
                            {2, 2, 2, 2, 42, 2, 2, 2, 2, 2, 22, 63},
                            {2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 32, 39},
                            {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 9, 72},
                            {2, 2, 2, 2, 106, 2, 2, 3, 28, 35, 51, 34}}};
    root_.match.ZumbelOnlineId = 10;
}

} // namespace shell
