/*
 * Turns card numbers and deck positions into bar-separated text and checks such text on the way
 * back. Both checks rest on cardNumber, so decks and captures accept the same spelling of a
 * number. isDeck expects parts that were already split, while positions does its own splitting.
 */
#include "match/DeckString.h"

#include <array>

namespace match {

std::vector<std::string> DeckString::split(const std::string& text) {
    std::vector<std::string> parts(1);
    for (const char ch : text) {
        if (ch == '|')
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

std::string DeckString::write(const std::vector<int>& cards) {
    std::string out;
    for (const int card : cards)
        out += std::to_string(card) + "|";
    return out;
}

int DeckString::cardNumber(const std::string& part) {
    // Refusing a leading zero leaves each number one spelling, "7" but not "07", and the
    // two-character limit keeps n at 99 or below.
    if (part.empty() || part.size() > 2 || (part.size() == 2 && part[0] == '0'))
        return -1;
    int n = 0;
    for (const char ch : part) {
        if (ch < '0' || ch > '9')
            return -1;
        n = n * 10 + (ch - '0');
    }
    return n < kCards ? n : -1;
}

bool DeckString::isDeck(const std::vector<std::string>& parts) {
    if (parts.size() != kCards + 1 || !parts.back().empty())
        return false;
    // With exactly 52 parts, all in range and none repeated, no card can be missing.
    std::array<bool, kCards> seen{};
    for (std::size_t i = 0; i < kCards; ++i) {
        const int n = cardNumber(parts[i]);
        if (n < 0 || seen[static_cast<std::size_t>(n)])
            return false;
        seen[static_cast<std::size_t>(n)] = true;
    }
    return true;
}

std::optional<std::vector<int>> DeckString::positions(const std::string& capture) {
    std::vector<int> out;
    if (capture.empty())
        return out;
    // A position takes at most three characters, as in "|51", so 52 of them fit in 156.
    if (capture.size() > 3 * kCards || capture.front() != '|')
        return std::nullopt;
    const auto parts = split(capture);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const int n = cardNumber(parts[i]);
        if (n < 0)
            return std::nullopt;
        out.push_back(n);
    }
    return out;
}

std::string DeckString::capture(const std::vector<int>& positions) {
    std::string out;
    for (const int p : positions)
        out += "|" + std::to_string(p);
    return out;
}

} // namespace match
