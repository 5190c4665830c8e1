#pragma once

namespace match {

// Whether an online match runs: the lock-step, the connection guards and the steps between deals act only
// while it is Yes.
enum class MatchStatus {
    No,
    Yes,
};

} // namespace match
