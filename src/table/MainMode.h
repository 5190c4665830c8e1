#pragma once

namespace table {

// What the app is doing, held with the table's state: the phases of a deal and a move at the tables
// against the computer, the menus, and the online part. A table step acts only while the mode that armed
// it still holds, so a change of mode ends every step armed under another.
enum class MainMode {
    Ready,
    Prepare,
    Mixing,
    Player,
    WaitForClick,
    TakeCards,
    FinishedMove,
    Robot,
    Menu,
    Multi,
};

} // namespace table
