/*
 * Builds the match page's resting look, prepares an opponent, resets the table for a new match and
 * winds it down again. Control runs from GoToMultiPageNow, which hands over to the computer
 * opponent or the room protocol, to StartMultiMatch and at last to BackMultiFunction. The parts
 * owned here share the match and table state through ctx_ and reach one another through this
 * screen. MatchStatus tells them whether the match still runs, while MainModeMulti and the step
 * generation stop delayed steps that are out of date. Card clicks, buttons, results and remarks
 * are passed on to MatchPlay.
 */
#include "match/MatchScreen.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/ScreenHost.h"
#include "base/SettingsState.h"
#include "mascot/QW_Zumbel.h"
#include "match/MatchChat.h"
#include "match/MatchCommentary.h"
#include "match/MatchContext.h"
#include "match/MatchControls.h"
#include "match/MatchPlay.h"
#include "match/MatchProtocol.h"
#include "match/MatchState.h"
#include "match/MoveInput.h"
#include "match/MultiDealCycle.h"
#include "match/MultiMatchEnd.h"
#include "match/OnlineOpponent.h"
#include "online/AccountState.h"
#include "online/OnlineState.h"
#include "online/RoomsScreen.h"
#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/TextField.h"
#include "table/Card.h"
#include "table/StepDelay.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableState.h"

namespace match {

namespace {
constexpr double kGlideX = 270, kGlideY = -50;
constexpr int kGlideSteps = 30;
// Frame 1 is the turn marker's resting frame, so its animation starts one past it.
constexpr int kTurnMarkerStart = 2;

// Whether `obj` lies anywhere inside `holder`.
bool holds(const platform::DisplayObject& holder, const platform::DisplayObject* obj) {
    // The walk starts at the parent, so an object does not count as lying inside itself, and a
    // null object gives false.
    for (auto* p = obj ? obj->parent() : nullptr; p; p = p->parent())
        if (p == &holder)
            return true;
    return false;
}

// Scales a picture to w x h of its own first frame's box.
void sizeTo(platform::Clip& picture, double w, double h) {
    // Back to scale 1 first, so a picture with an empty box ends unscaled instead of keeping an
    // older scale.
    picture.setScale(1);
    const auto b = picture.localBounds();
    // An empty box would divide by zero. Width and height scale apart: a box of 108 x 136 brought
    // to 54 x 68 gets 0.5 and 0.5, one of 54 x 136 gets 1 and 0.5.
    if (b.w > 0 && b.h > 0) {
        picture.setScaleX(w / b.w);
        picture.setScaleY(h / b.h);
    }
}
} // namespace

// The members are built in the order the header declares them, not the order written here. The
// parts that receive *this get a screen whose later members are still null, so their constructors
// may keep the reference but must not reach for a part declared after them.
MatchScreen::MatchScreen(MatchContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), ctx_(ctx),
      controls_(std::make_unique<MatchControls>(ctx.app.host, container())),
      steps_(std::make_unique<MatchSteps>(ctx.app, ctx.state.MainModeMulti)),
      commentary_(std::make_unique<table::TableCommentary>(ctx.table)),
      chat_(std::make_unique<MatchChat>(*this)), protocol_(std::make_unique<MatchProtocol>(*this)),
      deal_(std::make_unique<MultiDealCycle>(*this)), opponent_(std::make_unique<OnlineOpponent>(*this)),
      play_(std::make_unique<MatchPlay>(*this)) {
    // The toggle's hooks may be unset, so they are tested before a call here and in the methods
    // below.
    if (ctx.table.mascotToggle.add)
        ctx.table.mascotToggle.add(controls_->ShowZumbelMultiButton);
}

// Defined here because the header only forward-declares the types its unique_ptr members hold, and
// destroying them needs the full types.
MatchScreen::~MatchScreen() = default;

bool MatchScreen::online() const {
    // This is the mode of the whole program, not MainModeMulti, which tracks the match page
    // itself.
    return ctx_.MainMode == table::MainMode::Multi;
}

bool MatchScreen::running() const {
    return ctx_.state.MatchStatus == MatchStatus::Yes;
}

bool MatchScreen::computerMatch() const {
    // An id of -1 stands for a person; any other value sends the hand-over and the start down the
    // computer path.
    return ctx_.table.match.ZumbelOnlineId != -1;
}

// Besides answering, this records the side in CurrentShowingMatchPlace, which const allows because
// ctx_ is a reference. With own place 1, place 1 gives 0 and place 0 gives 1; while the own place
// is still -1, both give 1.
int MatchScreen::sideOf(int place) const {
    const int side = place == ctx_.state.OwnMatchPlace ? 0 : 1;
    ctx_.state.CurrentShowingMatchPlace = side;
    return side;
}

std::string MatchScreen::ownUserId() const {
    const auto& p = ctx_.account.PlayerObject.data;
    // Each level is tested before it is read, so a profile that has not arrived or an id that is
    // not text gives an empty string instead of a failed JSON access.
    if (p.is_object() && p.contains("Profile") && p["Profile"].is_object() &&
        p["Profile"].contains("UserId") && p["Profile"]["UserId"].is_string())
        return p["Profile"]["UserId"].get<std::string>();
    return {};
}

void MatchScreen::say(const std::string& label) {
    ctx_.app.WithPC([&](mascot::QW_Zumbel& f) { f.SpecialAnimation(label); });
}

double MatchScreen::scaled(double base) const {
    return table::StepDelay::ms(ctx_.app.settings, base);
}

platform::Clip* MatchScreen::overlay() const {
    // Null while no overlay can be supplied, so callers test the result.
    return ctx_.startOverlay ? ctx_.startOverlay() : nullptr;
}

// The construction pass's entry: every control on its resting frame, the chat on the stage.
void MatchScreen::placeControls() {
    auto& c = *controls_;
    HideAllButtonsInMatch();
    // Frame 1 of the toggle means the mascot is shown, which is also assumed when the hook is
    // unset.
    const bool shown = ctx_.table.mascotToggle.frame ? ctx_.table.mascotToggle.frame() == 1 : true;
    c.WhoIsDealer.gotoAndStop(1);
    c.CardsInSpil.gotoAndStop(MatchControls::kStockIdle);
    c.MultiPlayer0.setText("");
    c.MultiPlayer1.setText("");
    c.ServerIdentification.gotoAndStop(1);
    c.MainClock.gotoAndStop(MatchControls::kClockIdle);
    c.WhoIsFirst.gotoAndStop(1);
    c.OkMultiButton.gotoAndStop(MatchControls::kOkIdle);
    c.ShowZumbelMultiButton.gotoAndStop(shown ? 1 : 2);
    c.ExitMultiButton.gotoAndStop(1);
    // Listed from back to front: the background goes in first and later controls lie over it.
    platform::DisplayObject* order[] = {
        &c.ScreenMultiBack,      &c.CardDeckOnly,  &c.WhoIsDealer,           &c.CardsInSpil,
        &c.ClickToTheCard,       &c.PlayerPlus3,   &c.MultiPlayer0,          &c.MultiPlayer1,
        &c.ServerIdentification, &c.MainClock,     &c.MatchPointsPlayer0,    &c.MatchPointsPlayer1,
        &c.WhoIsFirst,           &c.OkMultiButton, &c.ShowZumbelMultiButton, &c.CancelMultiButton};
    for (auto* control : order)
        place(*control);
    // The overlay goes in between the table controls and the result, exit, mask and yes/no
    // controls, which therefore lie above it. It may not exist yet; showStartOverlay places it
    // again when it is needed.
    if (auto* o = overlay()) {
        place(*o);
        o->setVisible(false);
    }
    for (auto* control : {&c.MultiResult, &c.ExitMultiButton, &c.RoomMask, &c.TotalMaskPicture,
                          &c.NoRequestMulti, &c.YesRequestMulti})
        place(*control);
    // ShowMusicId serves directly as the switch's frame number, 1 or 2.
    c.MusicMultiButton.gotoAndStop(ctx_.app.settings.ShowMusicId);
    ctx_.app.host.putOnTop(c.MusicMultiButton);
    c.ChatInMatch.gotoAndStop(1);
    c.ChatInMatchUnreaded.gotoAndStop(1);
    ctx_.app.host.putOnTop(c.ChatInMatchUnreaded);
    c.InputTextInMatch.setText("Message...");
    MatchChatButtonsAreTop();
    HideMatchChatButtons();
}

void MatchScreen::HideMatchChatButtons() {
    chat_->HideMatchChatButtons();
}

void MatchScreen::ShowMatchChatButtons() {
    chat_->ShowMatchChatButtons();
}

void MatchScreen::HideAllButtonsInMatch() {
    container().setVisible(false);
    // Some controls sit on the stage and not in the container, so hiding the container alone would
    // leave them visible. For the same reason, showing the container again does not bring them
    // back.
    for (auto* control : controls_->all())
        control->setVisible(false);
    // An overlay that currently hangs under another parent is left as it is.
    if (auto* o = overlay(); o && o->parent() == &container())
        o->setVisible(false);
}

void MatchScreen::MatchChatButtonsAreTop() {
    auto& c = *controls_;
    platform::DisplayObject* order[] = {&c.ChatInMatch,       &c.ShowZumbelMultiButton, &c.MatchTextAreaBack,
                                        &c.MatchTextArea,     &c.InputTextInMatchBack,  &c.InputTextInMatch,
                                        &c.SendButtonInMatch, &c.ChatInMatchUnreaded};
    // Each call lifts its control above the ones before, so the unread marker ends topmost.
    // Changing the array changes what covers what.
    for (auto* control : order)
        ctx_.app.host.putOnTop(*control);
}

void MatchScreen::ShowMainSymbolsInMatch() {
    auto& c = *controls_;
    const int zumbel = ctx_.table.mascotToggle.frame ? ctx_.table.mascotToggle.frame() : 1;
    const std::pair<platform::Clip*, int> framed[] = {{&c.WhoIsDealer, 1},
                                                      {&c.CardsInSpil, MatchControls::kStockIdle},
                                                      {&c.PlayerPlus3, 1},
                                                      {&c.OkMultiButton, MatchControls::kOkIdle},
                                                      {&c.ChatInMatch, 1},
                                                      {&c.ChatInMatchUnreaded, 1},
                                                      {&c.ShowZumbelMultiButton, zumbel},
                                                      {&c.MainClock, MatchControls::kClockIdle},
                                                      {&c.MusicMultiButton, ctx_.app.settings.ShowMusicId},
                                                      {&c.ExitMultiButton, 1}};
    for (auto [clip, frame] : framed) {
        clip->gotoAndStop(frame);
        clip->setVisible(true);
    }
    platform::DisplayObject* plain[] = {&c.ScreenMultiBack,   &c.CardDeckOnly,         &c.ClickToTheCard,
                                        &c.SendButtonInMatch, &c.InputTextInMatchBack, &c.InputTextInMatch,
                                        &c.CancelMultiButton, &c.MatchTextAreaBack,    &c.MatchTextArea};
    for (auto* control : plain)
        control->setVisible(true);
    ShowMultiAvatars();
    // These belong to later moments of a match and may still be visible from the last one.
    // StartMultiMatch shows MultiResult again after this call.
    for (auto* hidden : {&c.MultiResult, &c.MatchPointsPlayer0, &c.MatchPointsPlayer1, &c.NoRequestMulti,
                         &c.YesRequestMulti, &c.RoomMask, &c.TotalMaskPicture})
        hidden->setVisible(false);
    if (auto* o = overlay())
        o->setVisible(false);
    container().setVisible(true);
    // The turn marker is set running, unlike the framed controls above, which stand still.
    c.WhoIsFirst.gotoAndPlay(kTurnMarkerStart);
    c.WhoIsFirst.setVisible(true);
    // Comes last so that nothing placed above covers the chat.
    MatchChatButtonsAreTop();
}

void MatchScreen::ShowMultiAvatars() {
    // The pictures are the lobby room's own clips, not copies, so without that screen there is
    // nothing to show and the match totals keep their positions too.
    auto* rooms = ctx_.lobbyRoom.screen ? ctx_.lobbyRoom.screen() : nullptr;
    if (!rooms)
        return;
    auto& o = ctx_.online;
    // Any challenge place other than 1, an unset one included, takes the first picture as the own
    // one.
    const bool ownFirst = o.OwnChallengePlace != 1;
    struct Picture {
        platform::Clip& clip;
        const platform::DisplayObject* portrait;
    };
    const Picture one{rooms->Player1Request, o.BitMapa1};
    const Picture two{rooms->Player2Request, o.BitMapa2};
    const Picture& own = ownFirst ? one : two;
    const Picture& other = ownFirst ? two : one;
    const std::pair<const Picture*, double> placed[] = {{&own, 250}, {&other, 58}};
    for (auto [picture, y] : placed) {
        // A clip that contains its portrait bitmap is made slightly larger and moved half a pixel
        // up and left. The own picture then stands at (731.5, 249.5) with 57 x 72, without a
        // portrait at (732, 250) with 54 x 68.
        if (holds(picture->clip, picture->portrait)) {
            sizeTo(picture->clip, 57, 72);
            picture->clip.setPosition(731.5, y - 0.5);
        } else {
            sizeTo(picture->clip, 54, 68);
            picture->clip.setPosition(732, y);
        }
    }
    auto& t = ctx_.table.table;
    if (t.MatchPointsPicture[0])
        t.MatchPointsPicture[0]->setPosition(15, 370);
    if (t.MatchPointsPicture[1])
        t.MatchPointsPicture[1]->setPosition(10, 15);
    for (const auto* picture : {&own, &other}) {
        place(picture->clip);
        picture->clip.setVisible(true);
    }
}

void MatchScreen::attachScreenHandlers() {
    auto& c = *controls_;
    attach(c.ShowZumbelMultiButton, "ZumbelShowing", [this] {
        if (ctx_.table.mascotToggle.ZumbelShowing)
            ctx_.table.mascotToggle.ZumbelShowing();
    });
    attach(c.ChatInMatch, "ShowHideChatInMatch", [this] { chat_->ShowHideChatInMatch(); });
    attach(c.ChatInMatchUnreaded, "ShowHideChatInMatch", [this] { chat_->ShowHideChatInMatch(); });
    // A handler already in place is kept. onDetach empties it, so the next hand-over after leaving
    // a match sets it anew.
    if (!c.InputTextInMatch.onEnter)
        c.InputTextInMatch.onEnter = [this] { chat_->MultiEnterSendMessage(); };
    attach(c.MusicMultiButton, "MusicMultiFunction", [this] { MusicMultiFunction(); });
    attach(c.ExitMultiButton, "ExitFromMultiPage", [this] { ExitFromMultiPage(); });
    chat_->attachInputHandlers();
}

void MatchScreen::GoToMultiPageNow() {
    if (!online())
        return;
    // Counted after the check, so a call outside the online part leaves the number unchanged.
    ++handOvers_;
    auto& c = *controls_;
    c.ShowZumbelMultiButton.gotoAndStop(ctx_.table.mascotToggle.frame ? ctx_.table.mascotToggle.frame() : 1);
    ctx_.app.WithPC([](mascot::QW_Zumbel& f) { f.Move(kGlideX, kGlideY, kGlideSteps); });
    chat_->restart("Welcome to the Match: '" + ctx_.online.MatchId + "'!");
    if (computerMatch()) {
        // The decks must exist before the preparation that leads into the match, so these two
        // calls keep their order.
        opponent_->LocalDecks();
        opponent_->ZumbelMatchPrepare();
    } else {
        protocol_->begin();
    }
    attachScreenHandlers();
}

void MatchScreen::StartMultiMatch() {
    ++starts_;
    auto& m = ctx_.state;
    auto& t = ctx_.table.table;
    auto& c = *controls_;
    const auto& settings = ctx_.app.settings;
    if (auto* rooms = ctx_.lobbyRoom.screen ? ctx_.lobbyRoom.screen() : nullptr)
        rooms->HideAllButtonsInRooms();
    // Everything is hidden first, so that ShowMainSymbolsInMatch starts from a known state
    // whatever the last match left visible.
    HideAllButtonsInMatch();
    c.MultiPlayer0.setText(ownUserId());
    c.MultiPlayer1.setText(ctx_.online.ChallengeUserId);
    m.NumberOfDeals = 0;
    t.FirstPlayer = 0;
    m.SecondPlayer = 1;
    m.IsRatingChanged = false;
    ShowMainSymbolsInMatch();
    c.ServerIdentification.gotoAndStop(1);
    // From here running() is true, which the protocol's repeated tests and guards depend on.
    m.MatchStatus = MatchStatus::Yes;
    if (auto* bg = ctx_.app.host.backdrop())
        bg->gotoAndStop(settings.BackgroundId);
    for (std::size_t side = 0; side < 2; ++side)
        for (auto* counter :
             {t.MatchPointsPicture[side], t.GamePointsPicture[side], t.TablePointsPicture[side]})
            if (counter) {
                counter->gotoAndStop(1);
                place(*counter);
                counter->setVisible(true);
            }
    c.MultiResult.gotoAndStop(MatchControls::kResultStart);
    c.FollowResult();
    // ShowMainSymbolsInMatch has just hidden the result, so it is shown again here, on its start
    // frame.
    c.MultiResult.setVisible(true);
    place(c.MultiResult);
    c.PlayerPlus3.gotoAndStop(1);
    place(c.PlayerPlus3);
    place(c.WhoIsFirst);
    c.TotalMaskPicture.setVisible(false);
    place(c.TotalMaskPicture);
    container().setVisible(true);
    // The points go back to zero to agree with the counters, which were put on frame 1 above.
    t.MatchPoints = {};
    t.GamePoints = {};
    t.TablePoints = {};
    const std::pair<std::size_t, double> tallies[] = {{0, 270}, {1, 100}};
    for (auto [side, y] : tallies)
        if (auto* tally = t.TablePointsPicture[side]) {
            // Side 0 is the own tally, lower down at y 270, and side 1 the opponent's at y 100;
            // rotation and scale are reset because the last match may have changed them.
            tally->setPosition(10, y);
            tally->setRotation(0);
            tally->setScaleX(1);
            tally->setScaleY(0.7);
        }
    for (auto* card : t.CardsImage)
        if (card) {
            // The cards wait left of the table at x -300, already visible, with their highlight on
            // frame 1, which means off.
            card->setX(-300);
            card->Mask->gotoAndStop(1);
            card->Mask->bringToFront();
            place(*card);
            card->setVisible(true);
        }
    m.NumberOfMissedMove = 0;
    m.IsWinnerShowed = false;
    m.MobileId = 0;
    m.UpdateForRating = {0, 0};
    // This picture's frames run one behind the backdrop's: with BackgroundId 3 the backdrop stands
    // on frame 3 and this one on frame 2.
    c.ScreenMultiBack.gotoAndStop(settings.BackgroundId - 1);
    c.ScreenMultiBack.setVisible(true);
    // ShowMainSymbolsInMatch also showed the chat's text area and input, so they are closed again
    // for the opening of the match.
    HideMatchChatButtons();
    commentary_->StartClickSpeak(container());
    // Must come before the first deal: steps left from an earlier match are dropped, and those the
    // deal starts belong to the new generation.
    steps_->NewGeneration();
    // Only a computer match begins its first deal here. Against a person the cards come through
    // the room's messages, so the state is merely made ready.
    if (computerMatch()) {
        m.NumberOfDeals = 0;
        m.OwnMode = LockStepMode::Preparing;
        deal_->SetDataForNewGameMulti();
    }
}

void MatchScreen::BackMultiFunction() {
    if (!online())
        return;
    auto& m = ctx_.state;
    // The status falls before anything is taken down, so that code testing running() during the
    // steps below already finds the match over.
    m.MatchStatus = MatchStatus::No;
    ctx_.online.ChallengeInfo = "Finished";
    ctx_.table.table.MoveId = 0;
    m.IsWinnerShowed = true;
    controls_->RoomMask.setVisible(false);
    // Leaving match mode also stops the delayed steps tied to it.
    m.MainModeMulti = MatchMode::Menu;
    // Leads to onDetach, which closes the match connection, before the lobby room takes over
    // again.
    Detach();
    HideMatchChatButtons();
    HideAllButtonsInMatch();
    if (auto* rooms = ctx_.lobbyRoom.screen ? ctx_.lobbyRoom.screen() : nullptr)
        rooms->RoomsAgainFromMulti();
}

void MatchScreen::AfterServerContinue() {
    ++movesApplied_;
    deal_->AfterServerContinue();
}

void MatchScreen::CancelBeforeServerMove() {
    auto& t = ctx_.table.table;
    // This pass must come before the one over the whole deck: a table card still Chosen or InGroup
    // by then would be given to the player's hand.
    for (const int pos : t.TableCards) {
        // Negative entries, positions past the deck and empty card slots are skipped.
        if (pos < 0 || static_cast<std::size_t>(pos) >= t.CardsImage.size() ||
            !t.CardsImage[static_cast<std::size_t>(pos)])
            continue;
        auto& c = *t.CardsImage[static_cast<std::size_t>(pos)];
        // Relies on the order of CardMode: the marked states of a table card must rank above
        // FreeOnTable. Lower modes are kept, but the highlight goes off either way.
        if (rules::toInt(c.Mode) > rules::toInt(rules::CardMode::FreeOnTable))
            c.Mode = rules::CardMode::FreeOnTable;
        c.Mask->gotoAndStop(1);
    }
    const auto hand = rules::handMode(ctx_.state.OwnMatchPlace);
    for (auto* c : t.CardsImage) {
        if (!c)
            continue;
        // After the first pass, cards still in these two modes are taken to be from the player's
        // hand, wherever they stand in the deck; others keep both mode and highlight.
        if (c->Mode == rules::CardMode::Chosen || c->Mode == rules::CardMode::InGroup) {
            c->Mode = hand;
            c->Mask->gotoAndStop(1);
        }
    }
}

void MatchScreen::showStartOverlay(int frame) {
    // With no overlay yet the call does nothing, and the request is not remembered for later.
    auto* o = overlay();
    if (!o)
        return;
    place(*o);
    // The frame runs its own closing animation and ends on nothing; playing on would loop the clip back
    // to its waiting picture over the match.
    o->gotoAndStop(frame);
    o->setVisible(true);
}

void MatchScreen::MusicMultiFunction() {
    auto& s = ctx_.app.settings;
    // 1 becomes 2 and any other value becomes 1, so the setting stays a valid frame for the
    // switch.
    s.ShowMusicId = s.ShowMusicId == 1 ? 2 : 1;
    controls_->MusicMultiButton.gotoAndStop(s.ShowMusicId);
}

// RemoveListenersScreenMulti: the screen's own handlers (the page's set) go, the input's tap, Send, OK,
// Cancel and the card taps stay; then the match connection is closed.
void MatchScreen::onDetach() {
    // Must be emptied here, since attachScreenHandlers fills it only when it is empty.
    controls_->InputTextInMatch.onEnter = nullptr;
    // These three clicks are not among those attachScreenHandlers puts on, so they are removed one
    // by one under the keys of MultiMatchEnd.
    controls_->MultiResult.removeClick(MultiMatchEnd::kResultKey);
    controls_->YesRequestMulti.removeClick(MultiMatchEnd::kYesKey);
    controls_->NoRequestMulti.removeClick(MultiMatchEnd::kNoKey);
    // Also runs after a computer match, where no connection is open and the call has no effect.
    CloseMatchConnectionNow();
}

void MatchScreen::CloseMatchConnectionNow() {
    protocol_->CloseMatchConnectionNow();
}

// ---- The player's side of the match: the move input, the end of deal and match, the remarks. ----

void MatchScreen::ClickOnCardMulti(int position) {
    // Valid positions are 0 to 51, one for each card of the deck; a position outside them or an
    // empty slot is ignored.
    if (position >= 0 && position < 52)
        if (auto* card = ctx_.table.table.CardsImage[static_cast<std::size_t>(position)])
            play_->input().ClickOnCardMulti(*card);
}

// This and the forwards below test neither online() nor running(), so a call reaches MatchPlay
// whatever the state of the match.
void MatchScreen::OkMultiFunction() {
    play_->input().OkMultiFunction();
}

void MatchScreen::CancelSelectMultiFunction() {
    play_->input().CancelSelectMultiFunction();
}

void MatchScreen::ExitFromMultiPage() {
    play_->end().ExitFromMultiPage();
}

void MatchScreen::WinnerInThisMatchMulti(int winner) {
    play_->end().WinnerInThisMatchMulti(winner);
}

void MatchScreen::WinnerWithZumbel(int winner) {
    play_->end().WinnerWithZumbel(winner);
}

void MatchScreen::DeclareWinner(int winner) {
    play_->end().DeclareWinner(winner);
}

void MatchScreen::WaitServerAndShowMultiMask() {
    play_->end().WaitServerAndShowMultiMask();
}

void MatchScreen::AllCardsAreDropedMulti() {
    play_->end().AllCardsAreDropedMulti();
}

void MatchScreen::CommentPlayerMoveMulti(int place, int score) {
    // The own place is added here, so callers give just the mover's place and the score.
    play_->commentary().CommentPlayerMoveMulti(place, ctx_.state.OwnMatchPlace, score);
}

void MatchScreen::PlayerSayTablaMulti() {
    play_->commentary().PlayerSayTablaMulti();
}

} // namespace match
