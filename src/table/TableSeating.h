#pragma once

namespace table {

// What sets the two tables against the computer apart for the parts they share (the deal cycle, both kinds
// of move, the score board and the close of a deal): the number of seats, where the stock lies, the
// fixed pauses that differ, the turn marker's frames, and how the computer's cards are dealt and carried.
struct TableSeating {
    int seats = 2;
    double stockX = 810;
    double stockY = 189;
    // Where the computer figure glides to at a new match.
    double figureX = 263;
    double figureY = -45;
    // From the start tap to the first deal.
    double startTapMs = 1000;
    // The turn marker shows seat s from frame turnMarkerFrame + 20 s.
    int turnMarkerFrame = 28;
    // Added to the scaled pause after the human's card has landed.
    double humanLandPauseMs = 300;
    // Before the human's tabla remark (the two-player table says it at once).
    double humanTablaRemarkMs = 0;
    // The computer's secret exchange before a dealing pass.
    bool dealingAdvantage = true;
    // Whether a deal's set-up moves the scene token on (silencing what the mascot was about to say).
    bool dealMovesSceneToken = true;
    // The computer's cards go straight into their turned hand slots (else they drop in from above).
    bool turnedHands = false;
    // Width of a tabla tally once it has grown past ten (its mirroring is kept).
    double squeezedTallyWidth = 0.5;
    // The most-cards bonus flight's frame when nobody gets the bonus.
    int bonusNobodyFrame = 75;
    // The tallies' size at a deal's start.
    double tallyWidth = 1;
    double tallyHeight = 0.7;

    static constexpr TableSeating twoPlayer() { return TableSeating{}; }
    static constexpr TableSeating fourPlayer() {
        TableSeating s;
        s.seats = 4;
        s.stockX = -5;
        s.stockY = -30;
        s.figureX = 400;
        s.figureY = -50;
        s.startTapMs = 2000;
        s.turnMarkerFrame = 34;
        s.humanLandPauseMs = 500;
        s.humanTablaRemarkMs = 2000;
        s.dealingAdvantage = false;
        s.dealMovesSceneToken = false;
        s.turnedHands = true;
        s.squeezedTallyWidth = 0.25;
        s.tallyWidth = 0.5;
        s.bonusNobodyFrame = 146;
        return s;
    }
};

} // namespace table
