/*
 * Names the screens and gives each a position that serves as an array index. The enum, kAllScreens
 * and the name table must keep the same order and length, because screenName and the switcher's
 * page array both index by the enum's value.
 */
#pragma once

#include <array>

namespace shell {

// The fifteen screens, in the order of the construction pass.
enum class ScreenId {
    Screen1,
    Screen2Plus,
    Screen2,
    Screen3,
    Screen4,
    Screen5,
    Screen6,
    Screen7,
    Screen9,
    Screen10,
    ScreenSignIn,
    ScreenProfile,
    ScreenLobby,
    ScreenRooms,
    ScreenMulti,
};

inline constexpr int kScreenCount = 15;

inline constexpr std::array<ScreenId, kScreenCount> kAllScreens = {
    ScreenId::Screen1,     ScreenId::Screen2Plus, ScreenId::Screen2,      ScreenId::Screen3,
    ScreenId::Screen4,     ScreenId::Screen5,     ScreenId::Screen6,      ScreenId::Screen7,
    ScreenId::Screen9,     ScreenId::Screen10,    ScreenId::ScreenSignIn, ScreenId::ScreenProfile,
    ScreenId::ScreenLobby, ScreenId::ScreenRooms, ScreenId::ScreenMulti};

inline constexpr const char* screenName(ScreenId id) {
    constexpr const char* names[kScreenCount] = {
        "Screen1",      "Screen2Plus",   "Screen2",     "Screen3",     "Screen4",
        "Screen5",      "Screen6",       "Screen7",     "Screen9",     "Screen10",
        "ScreenSignIn", "ScreenProfile", "ScreenLobby", "ScreenRooms", "ScreenMulti"};
    // The value is a position, not the number in the name: there is no Screen8, so Screen9 has the
    // value 8 and names[8] is "Screen9".
    return names[static_cast<int>(id)];
}

} // namespace shell
