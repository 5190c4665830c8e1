/*
 * Builds the clips of the four-player screen once and lays the words on its two result boards. The
 * constructor binds the clip references first, then fills in what depends on them: the big totals,
 * the OK caption and the board texts. bigTotalPlace is the shared geometry: the seat names are
 * placed from it here, and FourPlayerMatchEnd places the totals with it, so names and numbers stay
 * together. After a board changes frame, FollowBoards must run to bring its texts into line.
 */
#include "table/FourPlayerControls.h"

#include "base/AppContext.h"
#include "base/ScreenHost.h"
#include "platform/Clip.h"
#include "table/PanelTexts.h"
#include "table/TableContext.h"
#include "table/TableControls.h"

#include <vector>

namespace table {

namespace {
// One name serves both name arguments of make, so it fits only clips whose two names agree;
// Ok7Button, made from "Ok6Button", has to call make itself.
platform::Clip& captioned(TableContext& ctx, platform::Container& screen, const char* name, double x,
                          double y) {
    auto& c = TableControls::make(ctx, screen, name, name, x, y);
    ctx.app.host.addCaption(c);
    return c;
}
// The two columns and two rows of big totals that bigTotalPlace picks from; the seat names move
// with them.
constexpr double kColumnX[2] = {280, 520};
constexpr double kRowTop[2] = {235, 313};
// The title on the ribbon below the mascot's place; the tap hint at the board's foot.
constexpr double kTitleX = 220, kTitleY = 177;
constexpr PanelTexts::Placed kTapHint{"ResultTapToContinue", 250, 380};
// A seat's name is centred under its icon, left of the cell's big total.
constexpr double kNameFromColumn = -116, kNameFromRowTop = 44;
// Indexed by seat number, so the order matters: 0 is the human, then right, top and left.
const char* const kSeatNames[4] = {"SeatNameYou", "SeatNameRight", "SeatNameTop", "SeatNameLeft"};
// The pairs' names on the rail, between each pair counter (20, 403 and 457) and the pair's icon.
constexpr double kPairNameX = 57;
constexpr double kPairNameY[2] = {404, 458};

// The two boards differ in the winner's title, the seat places and the text kind. A name's place
// is derived from its total's: seat 1 on the pairs board has its total at (280, 313), so its name
// goes to (164, 357).
std::unique_ptr<PanelTexts> boardTexts(TableContext& ctx, platform::Clip& board, bool pairs) {
    std::vector<PanelTexts::Placed> titles;
    for (const char* t :
         {"ResultTitleDeal", pairs ? "ResultTitlePairWon" : "ResultTitleWon", "ResultTitleLost"})
        titles.push_back({t, kTitleX, kTitleY});
    std::vector<PanelTexts::Placed> labels{kTapHint};
    for (int seat = 0; seat < 4; ++seat) {
        double x = 0, y = 0;
        FourPlayerControls::bigTotalPlace(seat, pairs, x, y);
        labels.push_back({kSeatNames[seat], x + kNameFromColumn, y + kNameFromRowTop});
    }
    return std::make_unique<PanelTexts>(ctx.app.host, board, titles, labels,
                                        pairs ? &PanelTexts::PairsKind : &PanelTexts::FourPlayerKind);
}
} // namespace

// Pairs mode swaps quotient and remainder, so partners share a row instead of neighbouring seats.
// Seat 2 stands at (280, 313) on the individual board and at (520, 235) on the pairs board.
void FourPlayerControls::bigTotalPlace(int seat, bool pairs, double& x, double& y) {
    const int column = pairs ? seat / 2 : seat % 2;
    const int row = pairs ? seat % 2 : seat / 2;
    // The mask keeps both indexes at 0 or 1, so even a seat outside 0 to 3 stays within the
    // arrays.
    x = kColumnX[column & 1];
    y = kRowTop[row & 1];
}

// References can only be bound in the initialiser list, and they are bound in the order the header
// declares them, so a new clip should take the same position in both.
FourPlayerControls::FourPlayerControls(TableContext& ctx, platform::Container& screen,
                                       platform::Clip& startOverlay, PanelTexts& startTexts)
    : Screen7Picture(TableControls::make(ctx, screen, "Screen7", "Screen7", 0, 0)),
      WhoIsDealerx4(TableControls::make(ctx, screen, "WhoIsDealerx4", "WhoIsDealerx4", 0, 0)),
      WhoIsFirstx4(TableControls::make(ctx, screen, "WhoIsFirstx4", "WhoIsFirstx4", 0, 0)),
      Ok7Button(TableControls::make(ctx, screen, "Ok6Button", "Ok7Button", 690, 312)),
      CancelSelectButton7(captioned(ctx, screen, "CancelSelectButton7", 690, 362)),
      Music7Button(TableControls::make(ctx, screen, "Music6Button", "Music7Button", 690, 6)),
      Exit7Button(TableControls::make(ctx, screen, "Exit7Button", "Exit7Button", 744, 6)),
      ShowZumbel7Button(TableControls::make(ctx, screen, "ShowZumbel6Button", "ShowZumbel7Button", 744, 62)),
      ClickToTheCard(TableControls::make(ctx, screen, "ClickToTheCard", "ClickToTheCard", 0, 0)),
      CardsInSpilx4(TableControls::make(ctx, screen, "NumberWhite", "CardsInSpilx4", 34, 6)),
      Player7x4Plus3(TableControls::make(ctx, screen, "Player7x4Plus3", "Player7x4Plus3", 0, 0)),
      Screen7x4Result(TableControls::make(ctx, screen, "Screen7x4Result", "Screen7x4Result", 0, 0)),
      Screen7DoubleResult(
          TableControls::make(ctx, screen, "Screen7DoubleResult", "Screen7DoubleResult", 0, 0)),
      TotalMaskPicture(TableControls::make(ctx, screen, "TotalMaskPicture", "TotalMaskPicture", 0, 0)),
      AfterExitButton7(captioned(ctx, screen, "AfterExitButton7", 250, 416)),
      AfterPlayButton7(captioned(ctx, screen, "AfterPlayButton7", 420, 416)),
      PairNameOurs(captioned(ctx, screen, "PairNameOurs", kPairNameX, kPairNameY[0])),
      PairNameTheirs(captioned(ctx, screen, "PairNameTheirs", kPairNameX, kPairNameY[1])),
      StartAnimation(startOverlay), StartAnimationTexts(startTexts) {
    static const char* const kBigNames[4] = {"MatchPointsPlayer0x4", "MatchPointsPlayer1x4",
                                             "MatchPointsPlayer2x4", "MatchPointsPlayer3x4"};
    // Made at (0, 0) and hidden, because the place depends on the mode of the match; showBigTotals
    // sets it each time. With the mouse off, a tap on a number reaches what lies under it.
    for (std::size_t s = 0; s < MatchPointsPlayerx4.size(); ++s) {
        auto& big = TableControls::make(ctx, screen, "Numer", kBigNames[s], 0, 0);
        big.setScale(kBigTotalScale);
        big.setMouseEnabled(false);
        big.setVisible(false);
        MatchPointsPlayerx4[s] = &big;
    }
    ctx.mascotToggle.add(ShowZumbel7Button);
    // Ok7Button is made without captioned, so its word is laid on here and given a name of its
    // own.
    PanelTexts::Lay(ctx.app.host, Ok7Button, TableControls::kOkWord).setName("Ok7Caption");
    Screen7x4ResultTexts = boardTexts(ctx, Screen7x4Result, false);
    Screen7DoubleResultTexts = boardTexts(ctx, Screen7DoubleResult, true);
    // Pictures that only show something never take a tap: a clip with an empty frame is hit over its
    // whole box, and these boxes cover the table.
    for (auto* picture : {&Screen7Picture, &WhoIsDealerx4, &WhoIsFirstx4, &ClickToTheCard, &CardsInSpilx4,
                          &Player7x4Plus3, &PairNameOurs, &PairNameTheirs})
        picture->setMouseEnabled(false);
}

// Defined here, where PanelTexts is a complete type: the header only declares it, and the
// unique_ptr members need the full type to delete it.
FourPlayerControls::~FourPlayerControls() = default;

// Updates both boards, so callers need not know which one the current mode shows.
void FourPlayerControls::FollowBoards() {
    Screen7x4ResultTexts->Follow();
    Screen7DoubleResultTexts->Follow();
}

} // namespace table
