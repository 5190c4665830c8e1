#pragma once

namespace match {

// What the online match screen is doing (MainModeMulti). Every animation chain of the match runs under one
// value and stops at its next step once the mode has moved on.
enum class MatchMode {
    Menu,         // no match in progress
    Mixing,       // a deal is set up or dealt, or a move is done and the next command is pending
    WaitForClick, // the own turn, no card chosen
    TakeCards,    // the own turn, a card chosen
    FinishedMove, // a move has been sent or is being carried out
    Robot,        // the opponent's turn
    Finished,     // the room has cancelled the match
};

} // namespace match
