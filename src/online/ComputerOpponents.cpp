/*
 * Plays the other party of a challenge locally. ZumbelChallengeAnswer does at once what a received
 * "Yes" would start, and ZumbelStartMatch follows after a delay. Both rely on the ChallengeUserId
 * and ChallengeInfo that AskForGame has set, and move the token first to "YesChallenge" and then
 * to "StartMatch" plus the id.
 */
#include "online/ComputerOpponents.h"

#include "base/AppContext.h"
#include "online/AccountState.h"
#include "online/ChallengeExchange.h"
#include "online/LobbyRoomClient.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/RoomsScreen.h"
#include "online/UserStatus.h"
#include "platform/Clip.h"
#include "platform/TextField.h"

#include <algorithm>

namespace online {

namespace {
constexpr int kPortrait = 1;
}

bool ComputerOpponents::isLocal(const platform::ListControl::Row& row) {
    const auto it = row.find(LobbyRoomClient::kLocalKey);
    return it != row.end() && it->second == "1";
}

// Indexes 0 to 5 give frame 5, 6 to 8 frame 2, and from 9 on frame 3.
int ComputerOpponents::medalFrame(int index) {
    if (index <= 5)
        return 5;
    if (index <= 8)
        return 2;
    return 3;
}

void ComputerOpponents::ZumbelChallengeAnswer() {
    auto& s = screen_;
    auto& ctx = s.ctx();
    auto& o = ctx.state;
    if (!s.online() || ctx.match.running())
        return;
    const auto& names = o.ZumbelOnlineNames;
    const auto found = std::find(names.begin(), names.end(), o.ChallengeUserId);
    if (found == names.end())
        return;
    // The same index picks the opponent's parts and rating below, so these tables must keep the
    // order of the names.
    const auto index = static_cast<std::size_t>(found - names.begin());
    ctx.ZumbelOnlineId = static_cast<int>(index);
    o.OkChallengeInfo = "YesChallenge" + o.ChallengeInfo;
    s.CancelRequest.setVisible(false);
    s.Name2Request.setText(o.ChallengeUserId);
    // Busy also keeps the challenger's no-answer check from resetting this exchange, as it asks
    // for Request.
    s.lobby().setOwnStatus(UserStatus::Busy);
    if (ctx.match.setOwnMatchPlace)
        ctx.match.setOwnMatchPlace(0);
    s.say("Let's_play");
    // The opponents' table holds part frames; the panel takes stored values, each a frame minus 1.
    ChallengeExchange::Parts values{};
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = o.ZumbelPartsOnline[index][k] - 1;
    s.challenge().showSide(2, kPortrait, kFlagFrame, o.ZumbelRating[index], values, o.ChallengeUserId);
    // Replaces the medal that showSide has just derived from the rating, so it must follow that
    // call.
    s.Medal2Request.gotoAndStop(medalFrame(static_cast<int>(index)));
    const auto token = o.OkChallengeInfo;
    ctx.app.Delay(kStartMs, [this, token] { ZumbelStartMatch(token); });
}

void ComputerOpponents::ZumbelStartMatch(const std::string& token) {
    auto& s = screen_;
    auto& ctx = s.ctx();
    auto& o = ctx.state;
    // Only the answer's own start: a reset or a new exchange in the meantime has changed the token.
    if (!s.online() || ctx.match.running() || o.OkChallengeInfo != token)
        return;
    // With the token moved on, a second call with the old one returns at the test above.
    o.OkChallengeInfo = "StartMatch" + o.ChallengeInfo;
    o.OwnChallengePlace = 0;
    if (ctx.match.setOpponentMatchPlace)
        ctx.match.setOpponentMatchPlace(1);
    o.MatchId = s.lobby().ownId() + " VS " + o.ChallengeUserId;
    if (ctx.match.GoToMultiPageNow)
        ctx.match.GoToMultiPageNow();
    s.Go321.gotoAndStop(RoomsScreen::kGo321Rest);
    s.Go321.setVisible(true);
}

} // namespace online
