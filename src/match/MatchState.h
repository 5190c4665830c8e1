#pragma once

#include "match/ClockMode.h"
#include "match/LockStepMode.h"
#include "match/MatchMode.h"
#include "match/MatchStatus.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace match {

// State of the online match: lock-step, move clock and match chat. The match connection is added by the
// online match code itself.
struct MatchState {
    std::vector<std::string> MatchHtmlTextArray;
    match::MatchStatus MatchStatus = match::MatchStatus::No;
    MatchMode MainModeMulti = MatchMode::Menu;
    LockStepMode OwnMode = LockStepMode::None;
    int NumberOfDeals = 0;
    int SecondPlayer = 1;
    int OwnMatchPlace = -1;
    int OpponentMatchPlace = -1;
    int CurrentMatchPlace = -1;
    int CurrentShowingMatchPlace = -1;
    std::vector<int> NewReceivedCards;
    // The deck strings of the two deals split at "|" (53 parts each, the last empty).
    std::array<std::vector<std::string>, 2> MultiCards;
    // True until a match starts, and again once it has a result or was called off.
    bool IsWinnerShowed = true;
    int MobileId = 0;
    std::array<int, 2> UpdateForRating{};
    // A computer match's scratch list for the local shuffle, and the two deck strings made from it.
    std::vector<int> randomId;
    std::array<std::string, 2> deckCards;
    bool IsRatingChanged = false;
    std::string AddNewMatchText;
    std::string NewMatchHtmlText;
    int ClockTime = 0;
    match::ClockMode ClockMode = match::ClockMode::Pause;
    int NumberOfMissedMove = 0;
    std::uint64_t ClockTimerId = 0;
    std::string SendCardsMessage;
};

} // namespace match
