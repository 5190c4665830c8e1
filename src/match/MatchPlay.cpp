/*
 * Builds the four parts of match play and ties them to the match screen through small callbacks,
 * so that a part asks for a control or sends a command without holding the screen itself. The
 * callbacks fetch controls, room and deal cycle from the screen at the moment they run. They hold
 * a reference to the screen, which must therefore outlive this object. The parts also refer to one
 * another, which fixes the order in which they are made.
 */
#include "match/MatchPlay.h"

#include "base/AppContext.h"
#include "match/CommandPhase.h"
#include "match/MatchChat.h"
#include "match/MatchCommentary.h"
#include "match/MatchContext.h"
#include "match/MatchControls.h"
#include "match/MatchProtocol.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "match/MoveInput.h"
#include "match/MultiDealCycle.h"
#include "match/MultiMatchEnd.h"
#include "match/TurnClock.h"
#include "online/OnlineState.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/Runtime.h"
#include "platform/net/RoomConnection.h"
#include "table/TableContext.h"
#include "table/TableState.h"

#include <map>
#include <string>

namespace match {

namespace {
const char* const kServer = "Server";

// The controls the end of a match reaches by name.
platform::Clip* controlNamed(MatchControls& c, const std::string& name) {
    // The keys must match the names the match end asks for letter by letter; an unlisted name
    // gives null. The map is built anew on each call from the controls passed in, so it holds no
    // pointers between calls.
    const std::map<std::string, platform::Clip*> byName = {
        {"MultiResult", &c.MultiResult},
        {"MatchPointsPlayer0", &c.MatchPointsPlayer0},
        {"MatchPointsPlayer1", &c.MatchPointsPlayer1},
        {"PlayerPlus3", &c.PlayerPlus3},
        {"RoomMask", &c.RoomMask},
        {"YesRequestMulti", &c.YesRequestMulti},
        {"NoRequestMulti", &c.NoRequestMulti},
        {"ExitMultiButton", &c.ExitMultiButton},
        {"CardsInSpil", &c.CardsInSpil},
        {"WhoIsFirst", &c.WhoIsFirst},
        {"WhoIsDealer", &c.WhoIsDealer},
        {"MainClock", &c.MainClock},
        {"CardDeckOnly", &c.CardDeckOnly},
        {"OkMultiButton", &c.OkMultiButton},
    };
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}
} // namespace

MatchPlay::MatchPlay(MatchScreen& s) {
    auto& ctx = s.ctx();
    commentary_ = std::make_unique<MatchCommentary>([&s](const std::string& label) { s.say(label); },
                                                    ctx.app.rt.random);
    // A chosen move is sent to the room here. MatchProtocol carries it out when the room sends the
    // command back, by the same path as the opponent's moves.
    input_ = std::make_unique<MoveInput>(
        ctx, MoveInput::Screen{
                 .OkMultiButton = [&s] { return &s.controls().OkMultiButton; },
                 .ClickToTheCard = [&s] { return &s.controls().ClickToTheCard; },
                 .MainClock = [&s] { return &s.controls().MainClock; },
                 .SendMove =
                     [&s](int slot, const std::string& captures) {
                         // The receiving side reads these back in the same order: applyMove takes
                         // the first number as the new MoveId, the second as the hand slot, and
                         // the text as the captured cards.
                         s.protocol().sendCommand(CommandPhase::Move, s.ctx().table.table.MoveId, slot,
                                                  captures);
                     },
                 .CancelBeforeServerMove = [&s] { s.CancelBeforeServerMove(); },
                 .AfterServerContinue = [&s] { s.AfterServerContinue(); },
             });
    // Takes the commentary by reference, so commentary_ must exist already. Members are destroyed
    // in reverse order of declaration, so it also outlives end_.
    end_ = std::make_unique<MultiMatchEnd>(
        ctx, *commentary_,
        MultiMatchEnd::Screen{
            .control = [&s](const std::string& name) { return controlNamed(s.controls(), name); },
            .page = [&s]() -> const platform::DisplayObject* { return &s.container(); },
            .connected =
                [&s] {
                    // The pointer is empty once the room is lost or closed, so it is tested before
                    // the connection is asked.
                    const auto& connection = s.ctx().online.MatchConnection;
                    return connection && connection->connected();
                },
            .SendWinner = [&s](int winner) { s.protocol().sendWinner(winner); },
            .SendPreparing =
                [&s] { s.protocol().sendCommand(CommandPhase::Preparing, 0, s.ctx().state.NumberOfDeals); },
            .SetDataForNewGameMulti = [&s] { s.deal().SetDataForNewGameMulti(); },
            .ServerLine = [&s](const std::string& text) { s.chat().MatchAddHtmlText(kServer, text); },
            .BackMultiFunction = [&s] { s.BackMultiFunction(); },
            .RemoveListenersScreenMulti = [&s] { s.Detach(); },
            .Say = [&s](const std::string& label) { s.say(label); },
            .ResultShown = [&s] { s.controls().FollowResult(); },
        });
    // Needs the finished input_, which is declared earlier and so outlives the clock. Forfeit
    // captures this object and looks up end_ when the time runs out, so a MatchPlay has to stay at
    // its address.
    clock_ = std::make_unique<TurnClock>(ctx, *input_,
                                         TurnClock::Calls{
                                             .MainClock = [&s] { return &s.controls().MainClock; },
                                             .Forfeit = [this] { end_->Forfeit(); },
                                             .Say = [&s](const std::string& label) { s.say(label); },
                                         });
}

// Defined here because the header only declares the four classes that the unique_ptrs delete.
MatchPlay::~MatchPlay() = default;

} // namespace match
