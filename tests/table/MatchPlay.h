#pragma once

#include "TableApp.h"
#include "harness/ZumbelStandIn.h"
#include "table/DealResultBoard.h"
#include "table/MatchEnd.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Plays whole deals at the two-player table for the tests of the deal end, the match end and what they
// write: the human's turns by a simple strategy, fast play, and a look at the stores on disk.
class MatchPlay {
  public:
    explicit MatchPlay(TableApp& app) : app_(app) {}

    // A fixed deck with every rank spread over the deal (19 is coprime with 52).
    static std::vector<int> fixedDeck() {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[static_cast<std::size_t>(i)] = (i * 19 + 7) % 52;
        return deck;
    }

    // Lays the first card in hand without taking anything.
    void lay() { app_.playFirstCard(); }
    // Takes a single table card of the same value when a hand card has one, else lays.
    void take() {
        auto& t = app_.state();
        for (int slot = 0; slot < 6; ++slot) {
            const int pos = t.OwnCards[0][static_cast<std::size_t>(slot)];
            if (pos < 0)
                continue;
            const int v = TableApp::value(app_.cardNumber(pos));
            for (std::size_t i = 0; i < t.TableCards.size(); ++i)
                if (TableApp::value(app_.cardNumber(t.TableCards[i])) == v) {
                    app_.tapHand(slot);
                    app_.tapTable(static_cast<int>(i));
                    app_.tapOk();
                    return;
                }
        }
        lay();
    }

    // A new fast match at `level` on the fixed deck, up to its first turn.
    bool start(int level, double firstDraw, bool training = false) {
        app_.root().settings.ShowHandId = 2;
        if (training) {
            app_.random().clear();
            app_.random().push(firstDraw);
            app_.root().settings.DifficultyId = level / 4;
            table::TwoPlayerLauncher::Training(app_.root());
        } else {
            app_.newMatch(level, firstDraw);
        }
        return app_.startDeal(fixedDeck());
    }

    // Plays the human's turns with `turn` until the deal result offers Play (true), the match has ended
    // or `stop` holds (false).
    template <class Turn, class Stop> bool toDealResult(Turn turn, Stop stop, double maxMs = 400000) {
        const double end = app_.harness().loop().now() + maxMs;
        while (app_.harness().loop().now() < end) {
            if (app_.controls().AfterPlayButton.visible())
                return true;
            if (app_.table().matchEnd().lastWinner() >= 0 || stop())
                return false;
            if (app_.mode() == table::MainMode::WaitForClick)
                turn();
            app_.advance(2);
        }
        return false;
    }
    template <class Turn> bool toDealResult(Turn turn) {
        return toDealResult(turn, [] { return false; });
    }
    bool layToDealResult() {
        return toDealResult([this] { lay(); });
    }

    // The human's last turn of the deal (the computer led it, so the human moves last).
    bool toLastTurn(bool takes = false) {
        const bool ended = toDealResult(
            [this, takes] { takes ? take() : lay(); },
            [this] { return app_.mode() == table::MainMode::WaitForClick && app_.state().MoveId == 51; });
        return !ended && app_.mode() == table::MainMode::WaitForClick && app_.state().MoveId == 51;
    }

    // Remarks the computer figure was asked for, oldest first.
    const std::vector<std::string>& remarks() {
        static const std::vector<std::string> none;
        auto* f = testing_support::ZumbelStandIn::of(app_.root().pcFigure());
        return f ? f->animations : none;
    }
    bool said(const std::string& label) {
        const auto& r = remarks();
        return std::find(r.begin(), r.end(), label) != r.end();
    }

    // The "Data" list of a store on disk; null when missing.
    nlohmann::json store(const std::string& name) {
        std::ifstream in(app_.root().storeFolder().dir() / (name + ".json"), std::ios::binary);
        if (!in)
            return nullptr;
        auto doc = nlohmann::json::parse(in, nullptr, false);
        return doc.is_object() && doc.contains("Data") ? doc["Data"] : nlohmann::json();
    }
    std::string storeBytes(const std::string& name) {
        std::ifstream in(app_.root().storeFolder().dir() / (name + ".json"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // What the match end must write: the settings record of the fields as they stand, with the result
    // counted, the rank moved and the tournament progress applied, and the strength level after it.
    struct Expected {
        nlohmann::json record;
        int level;
    };

    static Expected expectedRecords(TableApp& app, bool won) {
        const auto& s = app.root().settings;
        const auto& m = app.root().match;
        auto r = s.toRecord();
        int level = m.CurrentTournamentLevelId;
        std::size_t counter = 0;
        int step = 0;
        if (m.IsTournament) {
            counter = won ? 0 : 1;
            step = level;
        } else {
            const std::size_t byDifficulty[3][2] = {{12, 11}, {14, 13}, {16, 15}};
            counter = byDifficulty[s.DifficultyId][won ? 1 : 0];
            step = s.DifficultyId == 0 ? 1 : s.DifficultyId == 1 ? 3 : 5;
        }
        ++r[counter];
        r[17] = std::max(0, r[17] + (won ? step : -step));
        if (m.IsTournament && won && level >= s.FinishedTournamentLevelId) {
            int finished = s.FinishedTournamentLevelId + 1;
            ++level;
            if (finished > 9)
                finished = level = 9;
            r[3] = finished;
            r[2] = level;
        }
        return {nlohmann::json(r), level};
    }

  private:
    TableApp& app_;
};
