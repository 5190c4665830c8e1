#pragma once

#include "harness/GameApp.h"
#include "harness/QueueRandom.h"
#include "harness/TestClipBuilder.h"
#include "match/MatchContext.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "platform/Clip.h"
#include "platform/ClipData.h"
#include "platform/Container.h"
#include "platform/Stage.h"
#include "shell/GameRoot.h"
#include "shell/ScreenSwitcher.h"
#include "table/Card.h"
#include "table/rules/Card.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace matchtest {

// Card numbers: rank 1 ace .. 13 king, suit 0 clubs .. 3.
constexpr int C(int rank, int suit = 1) {
    return (rank - 1) * 4 + suit;
}

// Deck positions the fixture lays cards at: the table from 0, the own hand (place 0) from 20, the
// opponent's hand (place 1) from 30; every other card is in the stock.
constexpr int kOwnHandAt = 20;
constexpr int kOpponentHandAt = 30;

// One app in the online part with a scripted random, and a stand-in page of named controls (each a clip
// of 400 plain frames) for the parts of the match that are tested on their own.
class MatchPieces : public ::testing::Test {
  protected:
    void SetUp() override {
        auto r = std::make_unique<harness::QueueRandom>();
        random_ = r.get();
        harness::GameApp::Options o;
        o.tag = "matchpieces";
        app_ = std::make_unique<harness::GameApp>(std::move(o), std::move(r));
        app_->start();
        app_->advance(3200);
        root().table.MainMode = table::MainMode::Multi;
        page_ = &app_->stage().emplace<platform::Container>();
        page_->setName("TestMatchPage");
    }
    void TearDown() override {
        if (page_)
            app_->stage().removeChild(*page_);
        page_ = nullptr;
    }

    shell::GameRoot& root() { return app_->root(); }
    match::MatchContext& ctx() { return root().matchContext(); }
    match::MatchState& multi() { return root().multi; }
    match::MatchScreen& screen() {
        return root().screens().pageAs<match::MatchScreen>(shell::ScreenId::ScreenMulti);
    }
    harness::QueueRandom& random() { return *random_; }
    harness::GameApp& app() { return *app_; }
    platform::Container& page() { return *page_; }
    table::Card& card(int position) { return *root().table.CardsImage[static_cast<std::size_t>(position)]; }

    // A named control of the stand-in page, made on first use.
    platform::Clip& control(const std::string& name) {
        if (auto* c = dynamic_cast<platform::Clip*>(page_->getChildByName(name)))
            return *c;
        static const auto data = [] {
            harness::TestClipBuilder b("Control", 4, 4);
            for (int f = 0; f < 400; ++f)
                b.still(0x808080ff);
            return platform::ClipData::parse(b.bytes());
        }();
        auto& c = page_->addChild(std::make_unique<platform::Clip>(data));
        c.setName(name);
        return c;
    }
    std::function<platform::Clip*()> getter(const std::string& name) {
        return [this, name] { return &control(name); };
    }

    // Lays the table and both hands (-1: an empty slot) and starts the own turn with the clock running.
    void lay(const std::vector<int>& tableCards, const std::vector<int>& own,
             const std::vector<int>& opponent = {}) {
        auto& t = root().table;
        t.Cards.assign(52, 51);
        for (int p = 0; p < 52; ++p) {
            card(p).Mode = rules::CardMode::InStock;
            card(p).DropId = -1;
            card(p).Mask->gotoAndStop(1);
        }
        auto put = [&](int p, int number, rules::CardMode mode, int slot) {
            t.Cards[static_cast<std::size_t>(p)] = number;
            card(p).Id = number;
            card(p).Value = rules::Card::value(number);
            card(p).Mode = mode;
            card(p).DropId = slot;
        };
        t.TableCards.clear();
        for (std::size_t i = 0; i < tableCards.size(); ++i) {
            put(static_cast<int>(i), tableCards[i], rules::CardMode::FreeOnTable, -1);
            t.TableCards.push_back(static_cast<int>(i));
        }
        for (int place = 0; place < 2; ++place) {
            const auto& hand = place == 0 ? own : opponent;
            const int at = place == 0 ? kOwnHandAt : kOpponentHandAt;
            t.OwnCards[static_cast<std::size_t>(place)].assign(6, -1);
            for (std::size_t s = 0; s < hand.size(); ++s)
                if (hand[s] >= 0) {
                    put(at + static_cast<int>(s), hand[s], rules::handMode(place), static_cast<int>(s));
                    t.OwnCards[static_cast<std::size_t>(place)][s] = at + static_cast<int>(s);
                }
        }
        multi().OwnMatchPlace = 0;
        multi().OpponentMatchPlace = 1;
        multi().MatchStatus = match::MatchStatus::Yes;
        multi().MainModeMulti = match::MatchMode::WaitForClick;
        multi().ClockMode = match::ClockMode::TikTak;
        multi().ClockTime = 0;
        control("OkMultiButton").gotoAndStop(1);
    }
    // Modes of the table cards, in table order.
    std::vector<int> tableModes() {
        std::vector<int> out;
        for (const int pos : root().table.TableCards)
            out.push_back(rules::toInt(card(pos).Mode));
        return out;
    }

  private:
    harness::QueueRandom* random_ = nullptr;
    std::unique_ptr<harness::GameApp> app_;
    platform::Container* page_ = nullptr;
};

} // namespace matchtest
