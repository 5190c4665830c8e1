#pragma once

#include "table/MainMode.h"

#include <array>
#include <vector>

namespace platform {
class Clip;
}

namespace table {

class Card;

// State shared by the two tables and the online match: the mode, seats and turns, scores, card lists,
// animation counters, and the display objects start-up makes once for them (owned by the display tree).
struct TableState {
    table::MainMode MainMode = table::MainMode::Ready;
    int FirstPlayer = 0;
    int CurrentPlayer = 0;
    int NextPlayer = 0;
    std::array<int, 4> MatchPoints{};
    std::array<int, 4> GamePoints{};
    std::array<int, 4> EndNumberOfCards{};
    std::array<int, 4> TablePoints{};
    std::vector<int> Cards;
    std::vector<int> TableCards;
    int NumberOfAnimationStep = 10;
    double AnimationCardSpeed = 15;
    int LastPlayerHand = 0;
    int CardAnimationId = 0;
    std::array<std::vector<int>, 4> OwnCards;
    int MoveId = 0;
    double TargetX = 0;
    double TargetY = 0;
    double TargetRot = 0;
    bool IsAs = false;
    int PlayerDropId = 0;
    int WhoTakesMaxCards = -1;
    std::vector<int> RandomArray;
    int TakeCards = 0;

    // The 52 card objects by deck position.
    std::array<Card*, 52> CardsImage{};
    // Score, tally and hand display objects.
    std::array<platform::Clip*, 4> MatchPointsPicture{};
    std::array<platform::Clip*, 2> PairPointsPicture{};
    std::array<platform::Clip*, 4> GamePointsPicture{};
    std::array<platform::Clip*, 4> GamePointsPicturex4{};
    std::array<platform::Clip*, 4> TablePointsPicture{};
    std::array<platform::Clip*, 4> HandPlayer{};
    std::array<platform::Clip*, 4> HandPlayerThumb{};
    platform::Clip* RobotTwoHands = nullptr;
};

} // namespace table
