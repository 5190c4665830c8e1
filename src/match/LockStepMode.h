#pragma once

namespace match {

// This client's position in the match's lock-step (OwnMode): None until the first step, then what it has
// sent and what it waits for from the opponent.
enum class LockStepMode {
    None,
    Waiting,
    WaitPreparing,
    Preparing,
    WaitDealing,
    Dealing,
    WaitingPlay,
    Play,
};

} // namespace match
