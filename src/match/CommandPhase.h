#pragma once

#include <optional>
#include <string>

namespace match {

// The phase of a "Command" in the match room, which says what step of the lock-step its sender has
// reached. Text only on the wire.
enum class CommandPhase {
    Preparing,
    Dealing,
    Waiting,
    Play,
    Move,
    Confirmation,
};

// The phase's wire text, and the tag sent with it (not read by the receiver).
const char* phaseText(CommandPhase phase);
const char* phaseTag(CommandPhase phase);
std::optional<CommandPhase> phaseFromText(const std::string& text);

} // namespace match
