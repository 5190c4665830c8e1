// Speed of the game rules the computer player runs inside one step: the card choice for a full hand and
// the capture search, on tables of growing size.
#include "table/rules/CaptureRule.h"
#include "table/rules/CaptureSearch.h"
#include "table/rules/Intelligence.h"
#include "table/rules/Shuffle.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Table cards from a seeded deck, the hand from the cards after them.
struct Deal {
    std::vector<int> table;
    std::vector<int> hand;
};

Deal dealFromSeed(int tableSize, std::uint64_t seed) {
    platform::SeededRandom random(seed);
    const auto deck = rules::Shuffle::shuffledDeck(random);
    Deal deal;
    deal.table.assign(deck.begin(), deck.begin() + tableSize);
    deal.hand.assign(deck.begin() + tableSize, deck.begin() + tableSize + 6);
    return deal;
}

// The hardest table for subset work: the 24 cards of value 1 to 6, whose small sets fit most often.
Deal lowCardDeal() {
    Deal deal;
    for (int card = 0; card < 24; ++card)
        deal.table.push_back(card);
    deal.hand = {24, 28, 32, 36, 44, 48}; // seven, eight, nine, ten, queen, king
    return deal;
}

void BM_IntelligenceLevel8(benchmark::State& state) {
    const Deal deal = dealFromSeed(static_cast<int>(state.range(0)), 42);
    platform::SeededRandom random(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(rules::Intelligence::pickSlot(deal.hand, deal.table, 8, -1, random));
}
BENCHMARK(BM_IntelligenceLevel8)->Arg(4)->Arg(12)->Arg(24);

void BM_IntelligenceLevel8LowCards(benchmark::State& state) {
    const Deal deal = lowCardDeal();
    platform::SeededRandom random(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(rules::Intelligence::pickSlot(deal.hand, deal.table, 8, -1, random));
}
BENCHMARK(BM_IntelligenceLevel8LowCards);

void BM_CaptureSearchLevel8(benchmark::State& state) {
    const Deal deal = dealFromSeed(20, 43);
    const auto limits = rules::CaptureLimits::twoPlayer(8);
    std::size_t i = 0;
    for (auto _ : state) {
        const int played = deal.hand[i++ % deal.hand.size()];
        benchmark::DoNotOptimize(rules::CaptureSearch::TryTakeCards(played, deal.table, limits).marked);
    }
}
BENCHMARK(BM_CaptureSearchLevel8);

void BM_CaptureSearchLevel8LowCards(benchmark::State& state) {
    Deal deal = lowCardDeal();
    deal.table.resize(20);
    const auto limits = rules::CaptureLimits::twoPlayer(8);
    std::size_t i = 0;
    for (auto _ : state) {
        const int played = deal.hand[i++ % deal.hand.size()];
        benchmark::DoNotOptimize(rules::CaptureSearch::TryTakeCards(played, deal.table, limits).marked);
    }
}
BENCHMARK(BM_CaptureSearchLevel8LowCards);

// Checking a whole received move: 17 table cards in seven groups for a king.
void BM_CanSplitSevenGroups(benchmark::State& state) {
    const std::vector<int> taken = {37, 13, 33, 17, 25, 24, 5, 9, 12, 16, 21, 29, 20, 30, 10, 11, 31};
    for (auto _ : state)
        benchmark::DoNotOptimize(rules::CaptureRule::canSplitIntoGroups(49, taken));
}
BENCHMARK(BM_CanSplitSevenGroups);

} // namespace
