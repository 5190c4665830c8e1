/*
 * Spells the mode names as string constants; they are const char*, so == between two of them
 * compares addresses, and comparing the text takes strcmp or a std::string.
 */
#pragma once

namespace table {

// The values of MainMode at the two-player table.
struct TableMode {
    static constexpr const char* Ready = "Ready";
    static constexpr const char* Prepare = "Prepare";
    static constexpr const char* Mixing = "Mixing";
    static constexpr const char* Player = "Player";
    static constexpr const char* WaitForClick = "WaitForClick";
    static constexpr const char* TakeCards = "TakeCards";
    static constexpr const char* FinishedMove = "FinishedMove";
    static constexpr const char* Robot = "Robot";
    static constexpr const char* Menu = "Menu";
};

} // namespace table
