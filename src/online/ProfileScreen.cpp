/*
 * Builds the profile page's controls once, then on each entry places them, wires their taps and
 * fills them from the player record. Editing is left to ProfileEditor, which works on this
 * screen's public controls and reaches the portrait and the shared context through it. While the
 * page is open, a timed scene walks the mascot around, separately from the player figure that is
 * being dressed. Leaving detaches the page and undoes the scene's change of the mascot's size.
 */
#include "online/ProfileScreen.h"

#include "base/AppContext.h"
#include "base/SceneSteps.h"
#include "base/ScreenHost.h"
#include "mascot/QW_Zumbel.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/Portrait.h"
#include "online/ProfileEditor.h"
#include "online/ScenePlayer.h"
#include "online/TekstField.h"
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"

namespace online {

namespace {
constexpr int kHandPart = 11;
constexpr double kLoopMs = 9000;
// Zero-based index of the "Recreation" step in playScene's list. Adding or removing a step before
// it means changing this number too.
constexpr int kRecreationStep = 10;
constexpr double kPartsX = 715, kPartsY = 12, kPartsStep = 36;

platform::TextField& textField(platform::Container& screen, const std::string& name, double x, double y,
                               double w, platform::TextAlign align) {
    auto& field = screen.emplace<platform::TextField>();
    field.setName(name);
    TekstField(field, x, y, w, 36, 0xFFFFFF, std::string(), false, align);
    // The fields only display text, so they must not catch taps meant for controls beneath them.
    field.setMouseEnabled(false);
    return field;
}

// Hands back the clip it was given, so the constructor can scale a control in the same expression
// that binds its reference.
platform::Clip& scaled(platform::Clip& clip, double sx, double sy) {
    clip.setScaleX(sx);
    clip.setScaleY(sy);
    return clip;
}
} // namespace

// The initialisers read the parameter ctx, not the member: ctx_ is declared after the controls,
// and members are initialised in declaration order.
ProfileScreen::ProfileScreen(OnlineContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name),
      ProfilePlayerName(textField(container(), "ProfilePlayerName", 20, 10, 300, platform::TextAlign::Left)),
      ProfilePlayerRating(
          textField(container(), "ProfilePlayerRating", 150, 56, 100, platform::TextAlign::Left)),
      ProfilFlag(ownAs("RequestFlag", "ProfilFlag", 95, 196)),
      FlagProfileButton(scaled(ownAs("ProfilePickerButton", "FlagProfileButton", 20, 196), 0.3, 0.3)),
      ProfileMedal(own("ProfileMedal", 250, 50)),
      GamesWin(textField(container(), "GamesWin", 150, 92, 100, platform::TextAlign::Left)),
      GamesLose(textField(container(), "GamesLose", 150, 122, 100, platform::TextAlign::Left)),
      WinPercentage(textField(container(), "WinPercentage", 150, 152, 100, platform::TextAlign::Left)),
      RandomButton(own("RandomButton", 300, 426, true)), ResetButton(own("ResetButton", 420, 426, true)),
      PhotoTarget(own("PhotoTarget", 540, 426, true)),
      ProfileAvatar(scaled(own("ProfileAvatar", 80, 266), 0.5, 0.5)),
      AvatarProfileButton(scaled(ownAs("ProfilePickerButton", "AvatarProfileButton", 20, 314), 0.3, 0.3)),
      BackFromProfile(own("BackFromProfile", 20, 426, true)), labels_(own("ProfileLabels", 0, 0, true)),
      ctx_(ctx) {
    // The part clips form one column, 36 apart: Change_0 at y 12, Change_11 at 12 + 36 * 11 = 408.
    for (std::size_t n = 0; n < ChangeParts.size(); ++n)
        ChangeParts[n] =
            &own("Change_" + std::to_string(n), kPartsX, kPartsY + kPartsStep * static_cast<double>(n), true);
    portrait_ = std::make_unique<Portrait>(ctx.app);
    editor_ = std::make_unique<ProfileEditor>(*this);
}

// Defined here because the header only forward-declares Portrait and ProfileEditor, and unique_ptr
// needs the complete types to delete them.
ProfileScreen::~ProfileScreen() = default;

// The order of the calls is the stacking order, so a control moved up in this list ends up behind
// those that follow it.
void ProfileScreen::placeControls() {
    place(labels_);
    place(ProfilePlayerName);
    place(ProfilePlayerRating);
    place(ProfilFlag);
    place(FlagProfileButton);
    place(ProfileMedal);
    place(GamesWin);
    place(GamesLose);
    place(WinPercentage);
    for (auto* part : ChangeParts)
        if (part)
            place(*part);
    place(RandomButton);
    place(ResetButton);
    place(PhotoTarget);
    place(ProfileAvatar);
    place(AvatarProfileButton);
    // The construction pass leaves the player figure alone; a real entry takes it into this page,
    // in front of the controls placed so far.
    if (!host().constructing())
        if (auto* figure = ctx_.app.playerFigure()) {
            place(*figure);
            figure->setVisible(true);
            // The player's figure is only looked at: taps go through it to the part selectors.
            figure->setMouseEnabled(false);
            figure->setMouseChildren(false);
        }
    place(BackFromProfile);
}

void ProfileScreen::attachHandlers() {
    attach(ResetButton, "ChangeZumbelReset", [this] { editor_->ChangeZumbelReset(); });
    attach(RandomButton, "ChangeZumbelRandom", [this] { editor_->ChangeZumbelRandom(); });
    attach(PhotoTarget, "SaveAvatar", [this] { editor_->SaveAvatar(); });
    attach(FlagProfileButton, "ChangeFlag", [this] { editor_->ChangeFlag(); });
    attach(AvatarProfileButton, "ChangeAvatar", [this] { editor_->ChangeAvatar(); });
    // Only the hit areas start-up has made by now: none during the construction pass.
    for (std::size_t n = 0; n < ChangeParts.size(); ++n) {
        // ChangeZumbelPart compares the same child name and parent again to find the part index,
        // so a change to the naming must be made in both places.
        auto* hit =
            ChangeParts[n] ? ChangeParts[n]->getChildByName("Zumbel_Change_" + std::to_string(n)) : nullptr;
        if (hit)
            attach(*hit, "ChangeZumbelPart", [this, hit] { editor_->ChangeZumbelPart(*hit); });
    }
    attach(BackFromProfile, "BackLobbyFromProfile", [this] { BackLobbyFromProfile(); });
}

void ProfileScreen::startScene() {
    ctx_.app.HideBanner();
    editor_->ShowRecord();
    // The portrait is drawn from the figure as it is dressed at that moment, so SetAvatar must run
    // before CreateAvatarPicture. It also replaces any look left over from unsaved edits.
    editor_->SetAvatar();
    editor_->CreateAvatarPicture();
    playScene();
    ctx_.app.WithPC([](mascot::QW_Zumbel& f) { f.Move(-50, 170, kGlideSteps); });
}

void ProfileScreen::playScene() {
    auto& app = ctx_.app;
    // The steps run after playScene has returned, so they hold copies of these small helpers. The
    // helpers refer to the application context itself, not to a local of this method.
    auto glide = [&app](double x, double y, int steps) {
        app.WithPC([&](mascot::QW_Zumbel& f) { f.Move(x, y, steps); });
    };
    auto say = [&app](const std::string& label) {
        app.WithPC([&](mascot::QW_Zumbel& f) { f.SpecialAnimation(label); });
    };
    auto hand = [&app](int frame) {
        app.WithPC([&](mascot::QW_Zumbel& f) { f.ChangeAnimation(kHandPart, {frame}); });
    };
    // The last two steps take turns for as long as the screen stays.
    ScenePlayer(ctx_.scenes, container())
        .play({{kSceneStartMs, [&app, say] { say(app.rt.random.coin() ? "I_am_sweet" : "I_am_beautiful"); }},
               {4000,
                [glide, say] { glide(-150, -60, kGlideSteps), say("Select_a_picture_from_the_left_side"); }},
               {2000, [hand] { hand(123); }},
               {2000, [glide, hand] { glide(60, -110, 10), hand(126); }},
               {4000, [glide, say] { glide(270, 180, kGlideSteps), say("Click_here_right"); }},
               {2000, [] {}},
               {2000, [glide] { glide(-130, -100, 10); }},
               {2000, [glide] { glide(-130, -30, 10); }},
               {2000, [glide, say] { glide(100, 180, kGlideSteps), say("You_are_the_best"); }},
               {4000, [hand] { hand(124); }},
               {4000,
                [&app, glide, say] {
                    // The smaller size lasts beyond this step and is set again on each round of
                    // the loop; BackProfileFunction restores it.
                    app.WithPC([](mascot::QW_Zumbel& f) { f.setScale(0.5); });
                    glide(50, 150, kGlideSteps);
                    say("Recreation");
                }},
               {kLoopMs, [glide, say] { glide(50, 300, kGlideSteps), say("Bored"); }}},
              kRecreationStep, kLoopMs);
}

void ProfileScreen::BackLobbyFromProfile() {
    BackProfileFunction();
}

void ProfileScreen::BackProfileFunction() {
    Detach();
    // The scene may have left the mascot at half size, so it gets its full size back before the
    // lobby is entered.
    ctx_.app.WithPC([](mascot::QW_Zumbel& f) { f.setScale(1); });
    ctx_.exits.Lobby();
}

} // namespace online
