/*
 * Owns the controls of the challenge room and decides which of them are visible on entry, on
 * return from a match and on leaving. The lobby connection, the challenges, the computer opponents
 * and the hand-over to a match are left to helper objects that get a reference to this screen. A
 * fresh entry hides everything except Back and starts joining a lobby, whereas RoomsAgainFromMulti
 * normally resumes the existing connection and leaves the room if that was lost. Detaching closes
 * the connection.
 */
#include "online/RoomsScreen.h"

#include "base/AppContext.h"
#include "base/ScreenHost.h"
#include "mascot/QW_Zumbel.h"
#include "online/ChallengeExchange.h"
#include "online/ClearCell.h"
#include "online/ComputerOpponents.h"
#include "online/ListCell.h"
#include "online/LobbyRoomClient.h"
#include "online/MatchHandOver.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/Portrait.h"
#include "platform/Clip.h"
#include "platform/ListControl.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"

namespace online {

namespace {
constexpr double kPictureW = 118, kPictureH = 158;
constexpr double kPicture1X = 118, kPicture2X = 488, kPictureY = 92;

// A clip of shared art under its own control name, parked until the entry places it.
platform::Clip& named(OnlineContext& ctx, const std::string& art, const std::string& name) {
    // Both request panels use the same art, for instance RequestPicture, so the control name is
    // what tells the two clips apart.
    auto& clip = ctx.app.host.makeClip(art);
    clip.setName(name);
    return clip;
}

platform::TextField& textField(platform::Container& screen, const std::string& name, double x, double y,
                               double w, double h, double size, std::uint32_t color) {
    auto& field = screen.emplace<platform::TextField>();
    field.setName(name);
    field.setPosition(x, y);
    field.setSize(w, h);
    platform::TextStyle style;
    style.size = size;
    // Bold is the default for these fields; the constructor takes it off again for LobbyTextArea.
    style.bold = true;
    style.color = color;
    field.setDefaultStyle(style);
    return field;
}

// The two lists stand side by side with equal y and height: LobyUsersList spans 6 to 336 and
// LobyUsersListPlus begins at 336, so resizing one means moving the other.
platform::ListControl& list(OnlineContext& ctx, platform::Container& screen, const std::string& name,
                            double x, double y, double w, double h) {
    auto& l = screen.emplace<platform::ListControl>(ctx.app.rt.assets, w, h);
    l.setName(name);
    l.setPosition(x, y);
    return l;
}
} // namespace

// Only builds and configures; no lobby is joined before startScene. Clips made with named() get
// their positions in the body below, except the two player pictures, which resetPanelPictures
// places on each entry.
RoomsScreen::RoomsScreen(OnlineContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), LobbyNameField(own("LobbyNameField", 20, 8)),
      LobbyChatWindowBack(own("LobbyChatWindowBack", 428, 66)),
      LobbyTextArea(textField(container(), "LobbyTextArea", 438, 74, 334, 276, 18, 0x000000)),
      InputTextBack(own("InputTextBack", 428, 366)),
      LobbyInputText(textField(container(), "LobbyInputText", 436, 374, 230, 32, 20, 0x1D3557)),
      LobbySendButton(own("LobbySendButton", 680, 366, true)),
      LobyUsersListPlus(list(ctx, container(), "LobyUsersListPlus", 336, 66, 86, 350)),
      LobyUsersList(list(ctx, container(), "LobyUsersList", 6, 66, 330, 350)),
      ChallengeButtonPlus(own("ChallengeButtonPlus", 280, 8)), RequestBack(own("RequestBack", 80, 60)),
      WaitRequest(own("WaitRequest", 400, 170)), CancelRequest(own("CancelRequest", 325, 350, true)),
      ShowZumbelRoomsButton(named(ctx, "ShowZumbel6Button", "ShowZumbelRoomsButton")),
      YesRequest(own("YesRequest", 245, 350, true)), NoRequest(own("NoRequest", 425, 350, true)),
      Player1Request(named(ctx, "RequestPicture", "Player1Request")),
      Medal1Request(named(ctx, "RequestMedal", "Medal1Request")),
      Flag1Request(named(ctx, "RequestFlag", "Flag1Request")),
      Name1Request(textField(container(), "Name1Request", 100, 262, 260, 34, 22, 0xFFFFFF)),
      Player2Request(named(ctx, "RequestPicture", "Player2Request")),
      Medal2Request(named(ctx, "RequestMedal", "Medal2Request")),
      Flag2Request(named(ctx, "RequestFlag", "Flag2Request")),
      Name2Request(textField(container(), "Name2Request", 440, 262, 260, 34, 22, 0xFFFFFF)),
      BackFromRooms(own("BackFromRooms", 660, 426, true)), LobbyMatchName(own("LobbyMatchName", 200, 20)),
      Go321(own("Go321", 400, 240)), ctx_(ctx) {
    // Whatever is put into this container is not drawn while it is invisible. It is in neither the
    // hiding nor the placing list, so those passes leave it as it is.
    portraitRest_ = &container().emplace<platform::Container>();
    portraitRest_->setName("PortraitRest");
    portraitRest_->setVisible(false);
    ShowZumbelRoomsButton.setPosition(740, 8);
    // The toggle is shared through the context, so the button has to be registered with it;
    // placeControls later takes the button's frame from there.
    ctx.toggle.add(ShowZumbelRoomsButton);
    Medal1Request.setPosition(250, 170);
    Flag1Request.setPosition(250, 100);
    Medal2Request.setPosition(620, 170);
    Flag2Request.setPosition(620, 100);
    Name1Request.setAlign(platform::TextAlign::Center);
    Name2Request.setAlign(platform::TextAlign::Center);
    // These three only show text. LobbyInputText is left out because the player has to be able to
    // tap into it.
    for (auto* f : {&Name1Request, &Name2Request, &LobbyTextArea})
        f->setMouseEnabled(false);
    LobbyTextArea.setBold(false);
    LobbyTextArea.setMultiline(true);
    LobbyTextArea.setWordWrap(true);
    LobbyInputText.setEditable(true);
    // The field takes its limit from the client's own constant, so typing cannot produce a message
    // longer than kMaxChatChars.
    LobbyInputText.setMaxChars(LobbyRoomClient::kMaxChatChars);
    LobbyInputText.setBackground(false);
    // These temporaries exist for what their constructors do to the lists and are gone at the end
    // of each statement.
    ListCell{LobyUsersList};
    ClearCell{LobyUsersListPlus};
    for (auto* l : {&LobyUsersList, &LobyUsersListPlus}) {
        l->setScrollBarWidth(40);
        l->setScrollArrowHeight(40);
    }
    LobyUsersList.setScrollBarOn(false);
    // The shared state gets plain pointers to the lists; the lists themselves stay owned by this
    // screen.
    ctx.state.LobyUsersList = &LobyUsersList;
    ctx.state.LobyUsersListPlus = &LobyUsersListPlus;
    Go321.gotoAndStop(kGo321Rest);
    // The helpers receive *this, so they are made after the controls have been set up.
    lobby_ = std::make_unique<LobbyRoomClient>(*this);
    challenge_ = std::make_unique<ChallengeExchange>(*this);
    computers_ = std::make_unique<ComputerOpponents>(*this);
    handOver_ = std::make_unique<MatchHandOver>(*this);
    portrait_ = std::make_unique<Portrait>(ctx.app);
    // Set last, because the callback uses challenge_, which must exist before a selection can
    // change.
    LobyUsersList.onChange = [this] { challenge_->AskForGame(); };
}

RoomsScreen::~RoomsScreen() = default;

bool RoomsScreen::online() const {
    return ctx_.MainMode == table::MainMode::Multi;
}

void RoomsScreen::say(const std::string& label) {
    ctx_.app.WithPC([&](mascot::QW_Zumbel& f) { f.SpecialAnimation(label); });
}

void RoomsScreen::glide(double x, double y) {
    ctx_.app.WithPC([&](mascot::QW_Zumbel& f) { f.Move(x, y, kGlideSteps); });
}

// Covers the same 26 controls as the placing list in placeControls. A new control belongs in both,
// otherwise it could stay visible on a fresh entry or never be placed.
void RoomsScreen::HideAllButtonsInRooms() {
    platform::DisplayObject* all[] = {&LobbyNameField,
                                      &LobbyChatWindowBack,
                                      &LobbyTextArea,
                                      &InputTextBack,
                                      &LobbyInputText,
                                      &LobbySendButton,
                                      &LobyUsersListPlus,
                                      &LobyUsersList,
                                      &ChallengeButtonPlus,
                                      &RequestBack,
                                      &WaitRequest,
                                      &CancelRequest,
                                      &ShowZumbelRoomsButton,
                                      &YesRequest,
                                      &NoRequest,
                                      &Player1Request,
                                      &Medal1Request,
                                      &Flag1Request,
                                      &Name1Request,
                                      &Player2Request,
                                      &Medal2Request,
                                      &Flag2Request,
                                      &Name2Request,
                                      &BackFromRooms,
                                      &LobbyMatchName,
                                      &Go321};
    for (auto* control : all)
        control->setVisible(false);
}

void RoomsScreen::ShowDefaultLobbyButtons() {
    // Outside Multi mode nothing is revealed, so the controls hidden on entry stay hidden.
    if (!online())
        return;
    // The request panel, its buttons and the count-down are not in this list: they are neither
    // shown nor hidden here.
    platform::DisplayObject* shown[] = {&ShowZumbelRoomsButton, &LobbyNameField, &LobbyChatWindowBack,
                                        &LobbyTextArea,         &InputTextBack,  &LobbyInputText,
                                        &LobbySendButton,       &LobyUsersList,  &LobyUsersListPlus,
                                        &ChallengeButtonPlus,   &BackFromRooms};
    for (auto* control : shown)
        control->setVisible(true);
}

// Fits both player pictures into 118 x 158 at their panel positions, measuring frame 1 so that the
// scale does not depend on the picture being shown.
void RoomsScreen::resetPanelPictures() {
    const std::pair<platform::Clip*, double> pictures[] = {{&Player1Request, kPicture1X},
                                                           {&Player2Request, kPicture2X}};
    for (auto [picture, x] : pictures) {
        // Measuring moves the clip to frame 1, so the frame on show is remembered and put back at
        // the end.
        const int frame = picture->currentFrame();
        picture->setPosition(x, kPictureY);
        picture->setScale(1);
        picture->gotoAndStop(1);
        const auto b = picture->localBounds();
        // An empty frame 1 would mean dividing by zero; such a picture keeps scale 1. A frame of
        // 236 x 316 gives 118 / 236 = 0.5 and 158 / 316 = 0.5.
        if (b.w > 0 && b.h > 0) {
            picture->setScaleX(kPictureW / b.w);
            picture->setScaleY(kPictureH / b.h);
        }
        picture->gotoAndStop(frame < 1 ? 1 : frame);
    }
}

void RoomsScreen::placeControls() {
    // Each entry starts from a fully hidden room, whatever the last visit left showing; later
    // steps reveal what is needed.
    HideAllButtonsInRooms();
    LobbyInputText.setText("Message...");
    Go321.gotoAndStop(kGo321Rest);
    resetPanelPictures();
    // Back to front as the room shows them; the count-down, the match name and Back lie on top.
    platform::DisplayObject* order[] = {
        &LobbyNameField,        &LobbyChatWindowBack, &LobbyTextArea,     &InputTextBack,
        &LobbyInputText,        &LobbySendButton,     &LobyUsersListPlus, &LobyUsersList,
        &ChallengeButtonPlus,   &RequestBack,         &WaitRequest,       &CancelRequest,
        &ShowZumbelRoomsButton, &YesRequest,          &NoRequest,         &Player1Request,
        &Medal1Request,         &Flag1Request,        &Name1Request,      &Player2Request,
        &Medal2Request,         &Flag2Request,        &Name2Request,      &Go321,
        &LobbyMatchName,        &BackFromRooms};
    for (auto* control : order)
        place(*control);
    // The toggle may have been switched since this button was last shown, so its frame is read
    // again on each entry.
    ShowZumbelRoomsButton.gotoAndStop(ctx_.toggle.frame());
}

void RoomsScreen::attachHandlers() {
    attach(ShowZumbelRoomsButton, "ZumbelShowing", [this] { ctx_.toggle.ZumbelShowing(); });
    // The challenge button only marks where challenges start: a tap on a name does the work.
    attach(ChallengeButtonPlus, "ChallengeFromRooms", [] {});
    attach(BackFromRooms, "BackLobbyFromRooms", [this] { BackRoomsFunction(); });
}

void RoomsScreen::startScene() {
    if (auto* bg = ctx_.app.host.backdrop())
        bg->gotoAndStop(1);
    ctx_.ZumbelOnlineId = -1;
    // placeControls has hidden everything, so Back is shown at once and the player can leave while
    // the lobby is still being joined.
    BackFromRooms.setVisible(true);
    ctx_.app.WithPC([](mascot::QW_Zumbel& f) {
        f.Move(300, -50, kGlideSteps);
        f.setScale(0.5);
    });
    ctx_.state.LobbyMode = false;
    LobbyNameField.gotoAndStop(ctx_.state.OwnLobbyId);
    // The client is cleared before the join starts, so that nothing from an earlier visit mixes
    // with the new lobby.
    lobby_->clear();
    say("Wait");
    lobby_->CreateOrJoinToLobby();
}

void RoomsScreen::CloseLobbyConnectionNow() {
    lobby_->CloseLobbyConnectionNow();
}

// Closing hangs on detaching, which is why BackRoomsFunction has no closing call of its own.
void RoomsScreen::onDetach() {
    CloseLobbyConnectionNow();
}

void RoomsScreen::BackRoomsFunction() {
    // Detach runs before the exit, so this room has let go of its connection by the time the lobby
    // choice is entered.
    Detach();
    ctx_.state.LobbyMode = false;
    ctx_.app.HideBanner();
    ctx_.exits.Lobby();
}

// Ends a match in one of three ways: a lost connection leaves the room, a mode other than Multi
// makes a fresh entry, and otherwise the room is restored without joining again.
void RoomsScreen::RoomsAgainFromMulti() {
    if (!online() || lobby_->lostDuringMatch()) {
        // Without the online part the fresh entry joins nothing; a connection lost during the match
        // leaves the room now that the match is over.
        if (lobby_->lostDuringMatch()) {
            say("Sorry");
            BackRoomsFunction();
            return;
        }
        Enter();
        return;
    }
    if (auto* bg = ctx_.app.host.backdrop())
        bg->gotoAndStop(1);
    // The name chosen for the finished match must not stay selected when the next opponent is
    // picked.
    LobyUsersList.clearSelection();
    LobyUsersListPlus.clearSelection();
    Player1Request.setVisible(false);
    Player2Request.setVisible(false);
    // Position and scale are set anew here because this path does not go through placeControls.
    resetPanelPictures();
    // Adding them again brings both pictures into this container and to the front. Go321 follows
    // last so that the count-down lies above them.
    container().addChild(Player1Request);
    container().addChild(Player2Request);
    container().addChild(Go321);
    ctx_.state.LobbyMode = true;
    // Tells the lobby that this player is free again; the status travels as its number written as
    // text.
    lobby_->send("CurrentStatus", std::to_string(code(UserStatus::Ready)));
    ShowDefaultLobbyButtons();
    say("Select_a_name");
    // The chat handlers are not among those in attachHandlers, so the client is asked to connect
    // them again after the match.
    lobby_->attachChatHandlers();
}

} // namespace online
