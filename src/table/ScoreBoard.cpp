#include "table/ScoreBoard.h"

#include "platform/Clip.h"
#include "table/TableContext.h"
#include "table/TableState.h"

namespace table {

namespace {
constexpr double kTallyHeight = 0.7;
constexpr double kSqueezedHeight = 0.4;
constexpr double kSqueezedWidth = 0.5;

bool validSeat(int seat) {
    return seat >= 0 && seat < 4;
}
} // namespace

void ScoreBoard::AddPoints(int seat, int points) {
    if (!validSeat(seat) || points == 0)
        return;
    const auto s = static_cast<std::size_t>(seat);
    ctx_.table.GamePoints[s] += points;
    ctx_.table.MatchPoints[s] += points;
    show(seat);
}

void ScoreBoard::AddTabla(int seat) {
    if (!validSeat(seat))
        return;
    const auto s = static_cast<std::size_t>(seat);
    ctx_.table.TablePoints[s] += 1;
    ctx_.table.MatchPoints[s] += 1;
    if (auto* tally = ctx_.table.TablePointsPicture[s]) {
        if (ctx_.table.TablePoints[s] > 5)
            tally->setScaleY(kSqueezedHeight);
        if (ctx_.table.TablePoints[s] > 10)
            tally->setScaleX(kSqueezedWidth);
    }
    show(seat);
}

void ScoreBoard::ResetDeal() {
    auto& t = ctx_.table;
    t.GamePoints.fill(0);
    t.TablePoints.fill(0);
    for (auto* tally : t.TablePointsPicture)
        if (tally) {
            tally->setScaleX(1);
            tally->setScaleY(kTallyHeight);
        }
    ShowAll();
}

void ScoreBoard::ResetMatch() {
    ctx_.table.MatchPoints.fill(0);
    ShowAll();
}

void ScoreBoard::ShowAll() {
    for (int seat = 0; seat < 4; ++seat)
        show(seat);
}

void ScoreBoard::show(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    auto& t = ctx_.table;
    if (auto* c = t.MatchPointsPicture[s])
        c->gotoAndStop(t.MatchPoints[s] + 1);
    if (auto* c = t.GamePointsPicture[s])
        c->gotoAndStop(t.GamePoints[s] + 1);
    if (auto* c = t.TablePointsPicture[s])
        c->gotoAndStop(t.TablePoints[s] + 1);
}

} // namespace table
