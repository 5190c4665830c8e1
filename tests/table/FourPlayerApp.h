#pragma once

#include "CardNumbers.h"
#include "TableApp.h"
#include "harness/ZumbelStandIn.h"
#include "table/FourPlayerControls.h"
#include "table/FourPlayerMatchEnd.h"
#include "table/FourPlayerTableScreen.h"
#include "table/rules/DealOrder.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The four-player table on the virtual clock, entered the way New game enters it for a players mode (1
// individual, 2 pairs): the test plays seat 0 by taps and scripts the first player and the shuffle.
class FourPlayerApp : public TableApp {
  public:
    using TableApp::TableApp;

    table::FourPlayerTableScreen& four() {
        return root().screens().pageAs<table::FourPlayerTableScreen>(shell::ScreenId::Screen7);
    }
    table::FourPlayerControls& c4() { return four().controls(); }

    // A new match in a players mode at a difficulty, with the first player `first` (0 to 3).
    void newMatch4(int playersMode, int difficulty = 1, int first = 0, bool fast = false) {
        auto& r = root();
        r.settings.PlayersModeId = playersMode;
        r.settings.DifficultyId = difficulty;
        if (fast)
            r.settings.ShowHandId = 2;
        auto& m = r.match;
        m.IsTournament = false;
        m.IsContinue = false;
        m.IsTraining = false;
        m.IsNewMatch = true;
        m.NumberOfPlayers = 4;
        m.CurrentTournamentLevelId = difficulty * 4;
        random().clear();
        random().push(harness::pickOf(first, 4));
        r.screens().GoToScreen7();
    }
    // Taps the start overlay; the deal with `deck` (by deck position) up to the first turn.
    bool startDeal4(const std::vector<int>& deck = {}) {
        tap(c4().StartAnimation);
        advance(1999);
        random().clear();
        if (!deck.empty())
            scriptDeck(deck);
        return runUntil(
            [this] { return mode() == table::MainMode::WaitForClick || mode() == table::MainMode::Robot; },
            20000);
    }
    // A deck whose first pass gives `seat` the six `hand` cards when `first` leads, on the `table` cards.
    static std::vector<int> deckFor(int first, int seat, const std::vector<int>& table,
                                    const std::vector<int>& hand) {
        std::vector<int> deck(52, -1);
        for (std::size_t i = 0; i < table.size(); ++i)
            deck[i] = table[i];
        for (std::size_t k = 0; k < hand.size(); ++k)
            deck[static_cast<std::size_t>(
                rules::DealOrder::positionOf(0, seat, static_cast<int>(k), first, 4))] = hand[k];
        std::vector<int> rest;
        for (int n = 0; n < 52; ++n)
            if (std::find(deck.begin(), deck.end(), n) == deck.end())
                rest.push_back(n);
        std::size_t next = 0;
        for (auto& d : deck)
            if (d < 0)
                d = rest[next++];
        return deck;
    }

    bool tapOk4() { return tap(c4().Ok7Button); }
    bool tapCancel4() { return tap(c4().CancelSelectButton7); }
    // Lays seat 0's first card without taking anything.
    void lay4() {
        for (int slot = 0; slot < 6; ++slot)
            if (state().OwnCards[0][static_cast<std::size_t>(slot)] >= 0) {
                tapHand(slot);
                tapOk4();
                return;
            }
    }
    // Takes a single table card of the same value when a hand card has one, else lays.
    void take4() {
        auto& t = state();
        for (int slot = 0; slot < 6; ++slot) {
            const int pos = t.OwnCards[0][static_cast<std::size_t>(slot)];
            if (pos < 0)
                continue;
            for (std::size_t i = 0; i < t.TableCards.size(); ++i)
                if (value(cardNumber(t.TableCards[i])) == value(cardNumber(pos))) {
                    tapHand(slot);
                    tapTable(static_cast<int>(i));
                    tapOk4();
                    return;
                }
        }
        lay4();
    }
    // Plays seat 0's turns with `turn` (and taps Play on each deal result when `next` holds) until `done`.
    template <class Turn, class Done>
    bool play4(Turn turn, Done done, double maxMs = 2000000, bool next = true) {
        const double end = harness().loop().now() + maxMs;
        while (harness().loop().now() < end) {
            if (done())
                return true;
            if (mode() == table::MainMode::WaitForClick)
                turn();
            else if (next && c4().AfterPlayButton7.visible())
                tap(c4().AfterPlayButton7);
            advance(1);
        }
        return done();
    }
    std::vector<int> takenBy(int seat) {
        std::vector<int> ids;
        for (int p = 0; p < 52; ++p)
            if (card(p).Mode == rules::takenMode(seat))
                ids.push_back(card(p).Id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    const std::vector<std::string>& remarks() {
        static const std::vector<std::string> none;
        auto* f = testing_support::ZumbelStandIn::of(root().pcFigure());
        return f ? f->animations : none;
    }
    std::size_t said(const std::string& label) {
        const auto& r = remarks();
        return static_cast<std::size_t>(std::count(r.begin(), r.end(), label));
    }
    // Every store file's bytes, to see that the table wrote nothing.
    std::string storeBytes() {
        std::string all;
        for (const char* name : {"SharedVorlikData", "SharedVorlikContinueData", "SharedZumbelData",
                                 "SharedLanguageData", "SharedPlayerData"}) {
            std::ifstream in(root().storeFolder().dir() / (std::string(name) + ".json"), std::ios::binary);
            all += name;
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }
};
