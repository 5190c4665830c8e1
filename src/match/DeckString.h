#pragma once

#include <optional>
#include <string>
#include <vector>

namespace match {

// The two texts the match's clients exchange about cards. A deck string is the 52 card numbers in
// dealing order, each followed by "|"; a capture string names the deck positions a move takes, each
// after a "|" ("" when it takes nothing). Both come from outside, so reading them checks every part.
class DeckString {
  public:
    static constexpr int kCards = 52;

    // The text split at every "|": "3|7|" gives "3", "7" and "".
    static std::vector<std::string> split(const std::string& text);
    // "n|" for each card number in order.
    static std::string write(const std::vector<int>& cards);
    // Whether the parts are a deck string's 53 parts: every card number 0 to 51 once, in plain decimal,
    // and the empty last part.
    static bool isDeck(const std::vector<std::string>& parts);
    // The deck positions of a capture string, or nothing when it is not one: "" takes nothing; else
    // every part after the leading empty one is a plain decimal number 0 to 51.
    static std::optional<std::vector<int>> positions(const std::string& capture);
    // The capture string of the given deck positions.
    static std::string capture(const std::vector<int>& positions);
    // A plain decimal number 0 to 51, or -1.
    static int cardNumber(const std::string& part);
};

} // namespace match
