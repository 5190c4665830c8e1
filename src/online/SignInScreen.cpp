/*
 * Builds the sign-in page's controls, stacks them, and moves the app into and out of online mode.
 * Entry sets Multi mode, raises the sign-in generation and hides the controls before the flow
 * object decides what to show; going back raises the generation again and leaves the mode. Mode
 * and generation both sit in the shared context, and live() compares them so that work begun
 * during an earlier visit can be recognised and dropped. The three input fields belong to the
 * online state and may be null, which the placing and hiding loops allow for.
 */
#include "online/SignInScreen.h"

#include "base/AppContext.h"
#include "base/ScreenHost.h"
#include "online/AccountState.h"
#include "online/MessageBlink.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/PlayerRecord.h"
#include "online/SignInFlow.h"
#include "online/TekstField.h"
#include "platform/Clip.h"
#include "platform/TextField.h"

namespace online {

namespace {
// Called from the constructor's initializer list, because a reference member has to be bound
// there. The account state keeps a plain pointer to the field, good only as long as the field
// exists.
platform::TextField& messageLine(OnlineContext& ctx, platform::Container& screen) {
    auto& line = screen.emplace<platform::TextField>();
    line.setName("OnlyTextMessageField");
    // The temporary does all its work in its constructor and is dropped at once; the styling stays
    // on the field.
    TekstField(line, 40, 74, 720, 40, 0xFFFFFF, std::string(), false, platform::TextAlign::Center);
    line.setMouseEnabled(false);
    ctx.account.OnlyTextMessageField = &line;
    return line;
}
} // namespace

// Members are built in declaration order, so the controls and ctx_ exist before the three helper
// objects. The flow and the record receive the screen while it is still under construction:
// SignInFlow's constructor must not call flow() or record(), since neither pointer is set yet.
SignInScreen::SignInScreen(OnlineContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), OnlyTextNameField(own("OnlyTextNameField", 110, 140, true)),
      OnlyTextEmailField(own("OnlyTextEmailField", 110, 200, true)),
      OnlyTextPasswordField(own("OnlyTextPasswordField", 110, 260, true)),
      FaceBookButton(own("FaceBookButton", 530, 250, true)), LoginButton(own("LoginButton", 530, 170, true)),
      LogoutButton(own("LogoutButton", 290, 300, true)),
      RegisterButton(own("RegisterButton", 290, 170, true)),
      RecoverNowButton(own("RecoverNowButton", 390, 330, true)),
      RecoverButton(own("RecoverButton", 290, 250, true)),
      RegisterNowButton(own("RegisterNowButton", 390, 330, true)),
      LoginNowButton(own("LoginNowButton", 390, 330, true)),
      LoginBackButtonStep1(own("LoginBackButtonStep1", 220, 332, true)),
      GoLobbyButton(own("GoLobbyButton", 290, 220, true)), InformationMask(own("InformationMask", 0, 0)),
      OnlyTextMessageField(messageLine(ctx, container())),
      OnlyTextMessageMask(own("OnlyTextMessageMask", 0, 0)),
      UpgradeVorlik(own("UpgradeVorlik", 280, 250, true)), Tvrdjava(own("Tvrdjava", 0, 0)),
      BackFromSignIn(own("BackFromSignIn", 20, 420, true)), ServiceLogo(ctx.app.host.makeClip("ServiceLogo")),
      ctx_(ctx), blink_(std::make_unique<MessageBlink>(ctx)), flow_(std::make_unique<SignInFlow>(*this)),
      record_(std::make_unique<PlayerRecord>(*this)) {
    ServiceLogo.setVisible(false);
    ServiceLogo.setMouseEnabled(false);
    OnlyTextMessageMask.setMouseEnabled(false);
    ctx.account.OnlyTextMessageMask = &OnlyTextMessageMask;
    Tvrdjava.gotoAndStop(1);
    Tvrdjava.setVisible(false);
}

// Defined here, where the helper classes are complete types, as the unique_ptr members need that
// to delete them.
SignInScreen::~SignInScreen() = default;

bool SignInScreen::online() const {
    return ctx_.MainMode == table::MainMode::Multi;
}

int SignInScreen::generation() const {
    return ctx_.account.SignInGeneration;
}

// A caller keeps generation() when it starts something and passes it back later. If it kept 3 and
// the player went back and entered again, the count is now 5 and live(3) is false, although online
// mode holds once more.
bool SignInScreen::live(int gen) const {
    return online() && gen == ctx_.account.SignInGeneration;
}

void SignInScreen::showMessage(const std::string& text, bool withBlink) {
    OnlyTextMessageField.setText(text);
    if (withBlink)
        blink_->BlinkMessage();
}

void SignInScreen::placeControls() {
    auto& o = ctx_.state;
    // Back to front; the waiting cover lies over the fields and the account buttons, under the message
    // line, the upgrade button, the fortress and Back.
    platform::DisplayObject* order[] = {
        &OnlyTextNameField, &OnlyTextEmailField,   &OnlyTextPasswordField, o.UserNameField,
        o.UserEmailField,   o.UserPasswordField,   &FaceBookButton,        &LoginButton,
        &LogoutButton,      &RegisterButton,       &RecoverNowButton,      &RecoverButton,
        &RegisterNowButton, &LoginNowButton,       &LoginBackButtonStep1,  &GoLobbyButton,
        &InformationMask,   &OnlyTextMessageField, &OnlyTextMessageMask,   &UpgradeVorlik,
        &Tvrdjava,          &BackFromSignIn};
    // The logo is not in the list; showLogo puts it on top when it is needed.
    for (auto* control : order)
        if (control)
            place(*control);
}

void SignInScreen::AllButtonsHide() {
    auto& o = ctx_.state;
    platform::DisplayObject* hidden[] = {
        &OnlyTextNameField,     o.UserNameField,       &OnlyTextEmailField, o.UserEmailField,
        &OnlyTextPasswordField, o.UserPasswordField,   &InformationMask,    &LoginButton,
        &LoginNowButton,        &FaceBookButton,       &RegisterButton,     &RegisterNowButton,
        &RecoverButton,         &RecoverNowButton,     &GoLobbyButton,      &LogoutButton,
        &BackFromSignIn,        &LoginBackButtonStep1, &UpgradeVorlik};
    for (auto* control : hidden)
        if (control)
            control->setVisible(false);
    // Going to frame 1 also stops playback, so the hidden clip does not run on through its
    // timeline.
    Tvrdjava.gotoAndStop(1);
    Tvrdjava.setVisible(false);
}

void SignInScreen::startScene() {
    ctx_.MainMode = table::MainMode::Multi;
    // Raised before the flow starts, so that the flow's own requests carry the new number and
    // those of an earlier visit fail live().
    ++ctx_.account.SignInGeneration;
    ctx_.app.HideBanner();
    AllButtonsHide();
    // The flag lives in the online state and not in the screen, and is set before the logo shows,
    // so later entries skip it.
    if (!ctx_.state.IsImportedPlugin) {
        ctx_.state.IsImportedPlugin = true;
        showLogo();
    }
    NowWorkHere();
}

void SignInScreen::showLogo() {
    ctx_.app.host.putOnTop(ServiceLogo);
    ServiceLogo.setPosition(400, 240);
    ServiceLogo.setVisible(true);
    // No generation check here, since the logo should go whether or not the player has left. The
    // handler holds a plain this, so the screen must still exist when it runs.
    ctx_.app.Delay(kLogoMs, [this] { ServiceLogo.setVisible(false); });
}

void SignInScreen::NowWorkHere() {
    flow_->NowWorkHere();
}

// Handlers are removed, the generation raised and the mode changed before the exit is taken, so
// whatever runs from ModeChoice on already finds live() false for older work.
void SignInScreen::BackHomeFromSignIn() {
    Detach();
    ++ctx_.account.SignInGeneration;
    ctx_.MainMode = table::MainMode::Ready;
    ctx_.exits.ModeChoice();
}

} // namespace online
