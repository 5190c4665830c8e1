#pragma once

#include "base/GameSound.h"

namespace base {

// The seven sounds of the game.
struct Sounds {
    Sounds(platform::Audio& audio, const SettingsState& s)
        : CardSound7(audio, s, "SoundCard7"), CardSound5(audio, s, "SoundCard5"),
          CardSound6(audio, s, "SoundCard6"), CardSound3(audio, s, "SoundCard3"),
          ClockTicker(audio, s, "Tick1Sound"), Message1Sound(audio, s, "Message1"),
          Message2Sound(audio, s, "Message2") {}

    GameSound CardSound7;    // an opening table card, a card dealt to seat 0
    GameSound CardSound5;    // the computer's card sets off
    GameSound CardSound6;    // the human's card sets off; any played card online
    GameSound CardSound3;    // taken cards carried off
    GameSound ClockTicker;   // the move clock's last ticks
    GameSound Message1Sound; // a server chat line
    GameSound Message2Sound; // another user's chat line
};

} // namespace base
