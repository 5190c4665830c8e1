/*
 * Translates the lock-step phases to and from their wire text through one constant table, which
 * the outgoing lookups index directly and the incoming one searches from the top.
 */
#include "match/CommandPhase.h"

#include <array>
#include <utility>

namespace match {

namespace {
struct Row {
    CommandPhase phase;
    const char* text;
    const char* tag;
};
// The rows must stay in the order of the enum, because its value is the index: Move is 4 and reads
// the fifth row.
constexpr std::array<Row, 6> kRows = {{{CommandPhase::Preparing, "Preparing", "Preparing"},
                                       {CommandPhase::Dealing, "Dealing", "WaitDealing"},
                                       {CommandPhase::Waiting, "Waiting", "Special"},
                                       {CommandPhase::Play, "Play", "Special"},
                                       {CommandPhase::Move, "Move", "MOveOk"},
                                       {CommandPhase::Confirmation, "Confirmation", "I am here!"}}};
} // namespace

const char* phaseText(CommandPhase phase) {
    return kRows[static_cast<std::size_t>(phase)].text;
}

const char* phaseTag(CommandPhase phase) {
    return kRows[static_cast<std::size_t>(phase)].tag;
}

std::optional<CommandPhase> phaseFromText(const std::string& text) {
    for (const auto& row : kRows)
        if (text == row.text)
            return row.phase;
    // Text that matches no row exactly, letter case included, gives no phase.
    return std::nullopt;
}

} // namespace match
