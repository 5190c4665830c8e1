#pragma once

namespace rules {

// The state of a card object (its `Mode`), with the numeric values every table and the online match share.
enum class CardMode : int {
    InHand0 = 0, // in the hand of seat (or match place) 0
    InHand1 = 1,
    InHand2 = 2,
    InHand3 = 3,
    FreeOnTable = 8,
    InStock = 9,
    Chosen = 10,  // chosen to be played, or in flight
    Pending = 20, // in the human's open group
    InGroup = 30, // in a completed group, or marked by the computer's search (the played card too)
    Taken0 = 90,  // taken by seat (or match place) 0
    Taken1 = 91,
    Taken2 = 92,
    Taken3 = 93,
};

constexpr int kMaxSeats = 4;

constexpr int toInt(CardMode mode) {
    return static_cast<int>(mode);
}
constexpr bool isSeat(int seat) {
    return seat >= 0 && seat < kMaxSeats;
}
// Hand and taken states of a seat; an invalid seat maps to seat 0 so a bad index cannot escape the enum.
constexpr CardMode handMode(int seat) {
    return static_cast<CardMode>(isSeat(seat) ? seat : 0);
}
constexpr CardMode takenMode(int seat) {
    return static_cast<CardMode>(90 + (isSeat(seat) ? seat : 0));
}
constexpr bool isHandMode(CardMode mode) {
    return toInt(mode) >= 0 && toInt(mode) < kMaxSeats;
}
constexpr bool isTakenMode(CardMode mode) {
    return toInt(mode) >= 90 && toInt(mode) < 90 + kMaxSeats;
}
// The seat a hand or taken state belongs to, -1 for the other states.
constexpr int seatOf(CardMode mode) {
    if (isHandMode(mode))
        return toInt(mode);
    if (isTakenMode(mode))
        return toInt(mode) - 90;
    return -1;
}
// The seat whose taken pile holds a card in this state, -1 for the other states.
constexpr int takenSeatOf(CardMode mode) {
    return isTakenMode(mode) ? seatOf(mode) : -1;
}
// Reads a stored or received number; false (and `out` untouched) when it names no state.
constexpr bool modeFromInt(int raw, CardMode& out) {
    const bool known = (raw >= 0 && raw < kMaxSeats) || raw == 8 || raw == 9 || raw == 10 || raw == 20 ||
                       raw == 30 || (raw >= 90 && raw < 90 + kMaxSeats);
    if (known)
        out = static_cast<CardMode>(raw);
    return known;
}

} // namespace rules
