/*
 * Handles one report in a single pass: check the two numbers, read the player's standing, compute
 * the rating change, store it and answer. Refusals return before anything is stored, so a refused
 * report leaves the standing as it was.
 */
#include "service/ComputerMatchDesk.h"

#include "platform/net/Packet.h"
#include "platform/net/Protocol.h"
#include "service/ServiceContext.h"
#include "service/Session.h"
#include "service/Storage.h"
#include "table/rules/RatingRules.h"

namespace service {

namespace err = platform::net::protocol::error;

namespace {
// A whole number in [low, high] under key, or false.
bool wholeIn(const nlohmann::json& body, const char* key, int low, int high, int& out) {
    const auto it = body.find(key);
    // A number written as 1.0 or as text is refused. out is written only on success.
    if (it == body.end() || !it->is_number_integer())
        return false;
    const auto v = it->get<std::int64_t>();
    // Compared at 64 bits before narrowing, so 4294967297 is refused rather than turned into 1.
    if (v < low || v > high)
        return false;
    out = static_cast<int>(v);
    return true;
}
} // namespace

void ComputerMatchDesk::handle(const std::shared_ptr<Session>& s, const platform::net::Packet& p) {
    int opponent = 0;
    int outcome = 0;
    if (!p.body.is_object() ||
        !wholeIn(p.body, "opponent", 0, rules::RatingRules::kComputerOpponents - 1, opponent) ||
        !wholeIn(p.body, "outcome", -1, 1, outcome))
        return s->refuse(p.id, err::kProtocol,
                         "a computer match needs an opponent 0-9 and an outcome 1, -1 or 0");
    const std::string& user = s->user();
    const Standing before = context_.storage.standing(user);
    const auto now = context_.settings.now();
    // Only wins are held to the gap; losses and draws pass, and so does a standing whose report
    // time is 0. With a gap of 60 and a last report at 1000, a win at 1059 is refused and one at
    // 1060 is booked.
    if (outcome > 0 && before.computerReportAt > 0 &&
        now - before.computerReportAt < context_.settings.computerReportGapSeconds)
        return s->refuse(p.id, err::kRateLimited, "a win this soon after the last match is not booked");
    const int change =
        rules::RatingRules::change(before.rating, rules::RatingRules::computerRating(opponent), outcome);
    context_.storage.applyComputerResult(user, change, outcome, now);
    // The new rating is worked out from the standing read above, not read back from storage.
    s->answer(p.id, {{"rating", before.rating + change}, {"change", change}});
}

} // namespace service
