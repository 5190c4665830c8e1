#pragma once

namespace rules {

// Frames of a card's highlight clip.
enum class CardHighlight : int {
    None = 1,      // nothing shown
    Selected = 2,  // the chosen hand card, pending table cards, cards marked by the computer
    Completed = 3, // table cards of a completed group
};

} // namespace rules
