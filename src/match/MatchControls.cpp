/*
 * Makes the online match screen's pictures, buttons and text lines at fixed places and keeps
 * references to them for the rest of the match code. Two local helpers name each control and add
 * it to the screen's container, and the constructor then settles which of them take taps or
 * typing. The result panel's words follow its frame, so whoever changes that frame calls
 * FollowResult afterwards. The two list methods hand out pointers to groups of controls, for
 * showing or hiding them together.
 */
#include "match/MatchControls.h"

#include "base/ScreenHost.h"
#include "online/PlainTextField.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/TextField.h"
#include "table/PanelTexts.h"

namespace match {

namespace {
// The art and the name are separate because one art can serve several controls: RoomMask and
// TotalMaskPicture share a picture, and so do the two match point counters. The host makes the
// clip and the caller gets a reference, so nothing here deletes it.
platform::Clip& make(base::ScreenHost& host, platform::Container& screen, const char* art, const char* name,
                     double x, double y, bool captioned = false) {
    auto& c = host.makeClip(art);
    c.setName(name);
    screen.addChild(c);
    c.setPosition(x, y);
    if (captioned)
        host.addCaption(c);
    return c;
}

// The colour is red, green and blue in one number, so 0xFFFFFF is white and 0x000000 black.
platform::TextField& field(platform::Container& screen, const char* name, double x, double y, double w,
                           double h, double size, std::uint32_t color, bool bold) {
    return online::PlainTextField::make(screen, name, x, y, w, h, size, color, bold);
}
} // namespace

// C++ initialises members in the order the header declares them, whatever order stands here, and
// each initialiser also adds its control to the container. Moving a declaration in the header
// therefore changes the order of the children; now ScreenMultiBack is added first and
// SendButtonInMatch last.
MatchControls::MatchControls(base::ScreenHost& host, platform::Container& s)
    : ScreenMultiBack(make(host, s, "Screen6", "ScreenMultiBack", 0, 0)),
      CardDeckOnly(make(host, s, "Card", "CardDeckOnly", 788, 189)),
      WhoIsDealer(make(host, s, "WhoIsDealerMulti", "WhoIsDealer", 0, 0)),
      CardsInSpil(make(host, s, "NumberWhite", "CardsInSpil", 748, 246)),
      ClickToTheCard(make(host, s, "ClickToTheCard", "ClickToTheCard", 0, 0)),
      PlayerPlus3(make(host, s, "PlayerPlus3", "PlayerPlus3", 0, 0)),
      MultiPlayer0(field(s, "MultiPlayer0", 680, 320, 118, 24, 16, 0xFFFFFF, true)),
      MultiPlayer1(field(s, "MultiPlayer1", 680, 128, 118, 24, 16, 0xFFFFFF, true)),
      ServerIdentification(make(host, s, "ServerIdentification", "ServerIdentification", 530, 10)),
      MainClock(make(host, s, "MainClock", "MainClock", 640, 150)),
      MatchPointsPlayer0(make(host, s, "Numer", "MatchPointsPlayer0", 400, 211)),
      MatchPointsPlayer1(make(host, s, "Numer", "MatchPointsPlayer1", 400, 275)),
      WhoIsFirst(make(host, s, "WhoIsFirst", "WhoIsFirst", 0, 0)),
      OkMultiButton(make(host, s, "Ok6Button", "OkMultiButton", 698, 356)),
      ShowZumbelMultiButton(make(host, s, "ShowZumbel6Button", "ShowZumbelMultiButton", 636, 6)),
      CancelMultiButton(make(host, s, "CancelSelectButton", "CancelMultiButton", 698, 406, true)),
      MultiResult(make(host, s, "MultiResult", "MultiResult", 0, 0)),
      ExitMultiButton(make(host, s, "Exit6Button", "ExitMultiButton", 744, 6)),
      RoomMask(make(host, s, "TotalMaskPicture", "RoomMask", 0, 0)),
      TotalMaskPicture(make(host, s, "TotalMaskPicture", "TotalMaskPicture", 0, 0)),
      NoRequestMulti(make(host, s, "NoRequest", "NoRequestMulti", 425, 300, true)),
      YesRequestMulti(make(host, s, "YesRequest", "YesRequestMulti", 245, 300, true)),
      MusicMultiButton(make(host, s, "Music6Button", "MusicMultiButton", 690, 6)),
      ChatInMatch(make(host, s, "ChatInMatch", "ChatInMatch", 578, 6)),
      ChatInMatchUnreaded(make(host, s, "ChatInMatchUnreaded", "ChatInMatchUnreaded", 612, 0)),
      MatchTextAreaBack(make(host, s, "LobbyChatWindowBack", "MatchTextAreaBack", 210, 60)),
      MatchTextArea(field(s, "MatchTextArea", 220, 68, 340, 276, 18, 0x000000, false)),
      InputTextInMatchBack(make(host, s, "InputTextBack", "InputTextInMatchBack", 210, 362)),
      InputTextInMatch(field(s, "InputTextInMatch", 218, 370, 230, 32, 20, 0x1D3557, true)),
      SendButtonInMatch(make(host, s, "LobbySendButton", "SendButtonInMatch", 462, 362, true)) {
    // Pictures that only show something never take a tap.
    for (auto* picture : {&ScreenMultiBack, &CardDeckOnly, &WhoIsDealer, &CardsInSpil, &ClickToTheCard,
                          &PlayerPlus3, &ServerIdentification, &MainClock, &MatchPointsPlayer0,
                          &MatchPointsPlayer1, &WhoIsFirst, &MatchTextAreaBack, &InputTextInMatchBack})
        picture->setMouseEnabled(false);
    // The text fields are set apart from the loop above because its list holds clip pointers and
    // cannot mix in another type.
    MultiPlayer0.setMouseEnabled(false);
    MultiPlayer1.setMouseEnabled(false);
    MatchTextArea.setMouseEnabled(false);
    // The chat grows by lines and a line may be wider than the field's 340, so it needs both
    // several lines and wrapping.
    MatchTextArea.setMultiline(true);
    MatchTextArea.setWordWrap(true);
    InputTextInMatch.setEditable(true);
    InputTextInMatch.setBackground(false);
    // The word becomes a child of the button, so 13 and 5.5 count from the button's corner: with
    // the button at 698, 356 it lies at 711, 361.5 on the screen. It moves and hides with the
    // button, and takes no tap of its own.
    auto& okWord = host.makeClip("Ok6Caption");
    OkMultiButton.addChild(okWord);
    okWord.setPosition(13, 5.5);
    okWord.setMouseEnabled(false);
    host.addCaption(okWord);
    // The words lie on the panel's dark band, below the top centre where the mascot stands.
    MultiResultTexts = std::make_unique<table::PanelTexts>(
        host, MultiResult,
        std::vector<table::PanelTexts::Placed>{
            {"ResultTitleDraw", 220, 172}, {"ResultTitleWon", 220, 172}, {"ResultTitleLost", 220, 172}},
        std::vector<table::PanelTexts::Placed>{{"ResultTapToContinue", 250, 320}},
        &MatchControls::ResultKind);
    // Brings the words in line with the frame the panel starts on; until this point
    // MultiResultTexts had no object to follow it.
    MultiResultTexts->Follow();
}

// Defined here, where PanelTexts is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
MatchControls::~MatchControls() = default;

// The remainder repeats 0, 1, 2 through the backgrounds: frame 1 gives 0, frame 5 gives 1 and
// frame 18 gives 2. The titles in the constructor stand in the same order, draw, won, lost. Any
// frame outside 1-18, such as the start badge 39, gives -1.
int MatchControls::ResultKind(int frame) {
    return frame >= 1 && frame <= 18 ? (frame - 1) % 3 : -1;
}

// MatchPlay passes this to the match end as its ResultShown hook.
void MatchControls::FollowResult() {
    MultiResultTexts->Follow();
}

// The order differs from the declarations. The two player names and ServerIdentification are not
// in the list, so going through it leaves them as they are.
std::vector<platform::DisplayObject*> MatchControls::all() {
    auto* self = this;
    return {&self->ScreenMultiBack,     &self->WhoIsDealer,        &self->CardDeckOnly,
            &self->CardsInSpil,         &self->ClickToTheCard,     &self->PlayerPlus3,
            &self->OkMultiButton,       &self->ChatInMatch,        &self->ShowZumbelMultiButton,
            &self->MainClock,           &self->MatchPointsPlayer0, &self->MatchPointsPlayer1,
            &self->WhoIsFirst,          &self->SendButtonInMatch,  &self->InputTextInMatchBack,
            &self->InputTextInMatch,    &self->MusicMultiButton,   &self->CancelMultiButton,
            &self->MultiResult,         &self->MatchTextAreaBack,  &self->MatchTextArea,
            &self->ChatInMatchUnreaded, &self->ExitMultiButton,    &self->NoRequestMulti,
            &self->YesRequestMulti,     &self->RoomMask,           &self->TotalMaskPicture};
}

// These five are also part of all(). The chat button and the unread counter are left out, so they
// can stay visible while the panel is closed.
std::vector<platform::DisplayObject*> MatchControls::chatPanel() {
    auto* self = this;
    return {&self->MatchTextAreaBack, &self->MatchTextArea, &self->InputTextInMatchBack,
            &self->InputTextInMatch, &self->SendButtonInMatch};
}

} // namespace match
