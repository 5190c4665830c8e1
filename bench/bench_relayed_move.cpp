// Speed of taking up a relayed move: reading its capture string and checking it against the table (turn,
// deck pointer, hand slot, free table cards, the groups adding up), which both clients do for every move.
#include "match/DeckString.h"
#include "match/RelayedMove.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

// A table of n low cards (value 1 to 6 by rank, the hardest for the group split) at deck positions 0..,
// and a king in place 0's first slot; the move takes the first `taken` of them.
struct Board {
    std::array<int, 52> numbers{};
    std::array<rules::CardMode, 52> modes{};
    std::vector<int> hand{51, -1, -1, -1, -1, -1};
    std::vector<int> table;
    explicit Board(int n) {
        modes.fill(rules::CardMode::InStock);
        for (int p = 0; p < n; ++p) {
            numbers[static_cast<std::size_t>(p)] = p % 24;
            modes[static_cast<std::size_t>(p)] = rules::CardMode::FreeOnTable;
            table.push_back(p);
        }
        numbers[51] = 48; // a king, 14
        modes[51] = rules::CardMode::InHand0;
    }
};

void BM_CheckRelayedMove(benchmark::State& state) {
    const Board board(static_cast<int>(state.range(0)));
    // Two groups of 14 for the king: 2 + 3 + 4 + 5 (positions 4, 8, 12, 16) and 6 + 5 + 3 (20, 17, 9).
    const std::string capture = state.range(1) == 0 ? "" : "|4|8|12|16|20|17|9";
    const match::RelayedMove::Table view{board.hand, board.table, board.numbers, board.modes, 0, 16};
    const auto check = match::DeckString::positions(capture);
    if (!check || !match::RelayedMove::legal({0, 16, 0, *check}, view)) {
        state.SkipWithError("the benchmark's move is not legal");
        return;
    }
    for (auto _ : state) {
        const auto taken = match::DeckString::positions(capture);
        const bool legal = taken && match::RelayedMove::legal({0, 16, 0, *taken}, view);
        benchmark::DoNotOptimize(legal);
    }
}
BENCHMARK(BM_CheckRelayedMove)->Args({4, 0})->Args({24, 1});

} // namespace
