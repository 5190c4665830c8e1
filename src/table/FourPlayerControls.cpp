#include "table/FourPlayerControls.h"

#include "base/AppContext.h"
#include "base/ScreenHost.h"
#include "platform/Clip.h"
#include "table/TableContext.h"
#include "table/TableControls.h"

namespace table {

namespace {
platform::Clip& captioned(TableContext& ctx, platform::Container& screen, const char* name, double x,
                          double y) {
    auto& c = TableControls::make(ctx, screen, name, name, x, y);
    ctx.app.host.addCaption(c);
    return c;
}
constexpr double kColumnX[2] = {280, 520};
constexpr double kRowTop[2] = {235, 313};
} // namespace

void FourPlayerControls::bigTotalPlace(int seat, bool pairs, double& x, double& y) {
    const int column = pairs ? seat / 2 : seat % 2;
    const int row = pairs ? seat % 2 : seat / 2;
    x = kColumnX[column & 1];
    y = kRowTop[row & 1];
}

FourPlayerControls::FourPlayerControls(TableContext& ctx, platform::Container& screen,
                                       platform::Clip& startOverlay, PanelTexts& startTexts)
    : Screen7Picture(TableControls::make(ctx, screen, "Screen7", "Screen7", 0, 0)),
      WhoIsDealerx4(TableControls::make(ctx, screen, "WhoIsDealerx4", "WhoIsDealerx4", 0, 0)),
      WhoIsFirstx4(TableControls::make(ctx, screen, "WhoIsFirstx4", "WhoIsFirstx4", 0, 0)),
      Ok7Button(TableControls::make(ctx, screen, "Ok7Button", "Ok7Button", 690, 312)),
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
      AfterPlayButton7(captioned(ctx, screen, "AfterPlayButton7", 420, 416)), StartAnimation(startOverlay),
      StartAnimationTexts(startTexts) {
    static const char* const kBigNames[4] = {"MatchPointsPlayer0x4", "MatchPointsPlayer1x4",
                                             "MatchPointsPlayer2x4", "MatchPointsPlayer3x4"};
    for (std::size_t s = 0; s < MatchPointsPlayerx4.size(); ++s) {
        auto& big = TableControls::make(ctx, screen, "Numer", kBigNames[s], 0, 0);
        big.setScale(kBigTotalScale);
        big.setMouseEnabled(false);
        big.setVisible(false);
        MatchPointsPlayerx4[s] = &big;
    }
    ctx.mascotToggle.add(ShowZumbel7Button);
    // Pictures that only show something never take a tap: a clip with an empty frame is hit over its
    // whole box, and these boxes cover the table.
    for (auto* picture :
         {&Screen7Picture, &WhoIsDealerx4, &WhoIsFirstx4, &ClickToTheCard, &CardsInSpilx4, &Player7x4Plus3})
        picture->setMouseEnabled(false);
}

} // namespace table
