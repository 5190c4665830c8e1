#pragma once

#include "harness/AppHarness.h"
#include "harness/QueueRandom.h"
#include "harness/ZumbelStandIn.h"
#include "platform/Clip.h"
#include "platform/MemoryProtectedStorage.h"
#include "platform/StoreFolder.h"
#include "shell/FigureLoader.h"
#include "shell/GameRoot.h"
#include "table/Card.h"
#include "table/MatchEnd.h"
#include "table/TableControls.h"
#include "table/TwoPlayerLauncher.h"
#include "table/TwoPlayerTableScreen.h"
#include "table/rules/Card.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

// One app on the virtual clock with the two-player table reachable through its launcher: the test plays
// the human's side by tapping cards and buttons, and scripts the shuffle through a queue of random numbers.
class TableApp {
  public:
    // With `realFigures` the two mascot figures load their part clips from the generated art, as in the app,
    // so screenshots show them; otherwise they are stand-ins that draw nothing.
    explicit TableApp(bool renderer = false, bool realFigures = false)
        : dir_(makeDir()), harness_(options(renderer)),
          folder_(dir_), rt_{harness_.loop(),   random_,          harness_.stage(), harness_.assets(),
                             harness_.loader(), harness_.audio(), harness_.urls(),  harness_.app()} {
        rt_.stores = &folder_;
        rt_.protectedStorage = &secrets_;
        root_ = std::make_unique<shell::GameRoot>(rt_);
        if (realFigures)
            root_->figures().setFactory([this](const std::string& list) {
                return std::make_unique<mascot::QW_Zumbel>(mascot::ZumbelContext::from(rt_), list);
            });
        else
            root_->figures().setFactory(testing_support::ZumbelStandIn::factory(rt_));
        root_->RunStartUp();
        harness_.advance(5000);
        // Real figures load their twelve parts one after another on the virtual clock.
        for (int i = 0; i < 400 && !root_->shell.IsZumbelReady; ++i)
            harness_.advance(50);
    }
    ~TableApp() {
        root_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    shell::GameRoot& root() { return *root_; }
    harness::AppHarness& harness() { return harness_; }
    harness::QueueRandom& random() { return random_; }
    table::TwoPlayerTableScreen& table() {
        return root_->screens().pageAs<table::TwoPlayerTableScreen>(shell::ScreenId::Screen6);
    }
    table::TableControls& controls() { return table().controls(); }
    shell::TableState& state() { return root_->table; }
    table::MainMode mode() { return root_->table.MainMode; }
    table::Card& card(int position) { return *root_->table.CardsImage[static_cast<std::size_t>(position)]; }
    int cardNumber(int position) { return card(position).Id; }
    void advance(double ms) { harness_.advance(ms); }

    // Advances in small steps until pred holds; false after maxMs.
    bool runUntil(const std::function<bool()>& pred, double maxMs = 60000, double stepMs = 1) {
        for (double t = 0; t <= maxMs; t += stepMs) {
            if (pred())
                return true;
            harness_.advance(stepMs);
        }
        return pred();
    }

    // Enters the table for a new match at a strength level, with the first player drawn from `firstDraw`.
    void newMatch(int level = 4, double firstDraw = 0.0) {
        random_.clear();
        random_.push(firstDraw);
        if (level == 0 || level == 4 || level == 8) {
            root_->settings.DifficultyId = level / 4;
            table::TwoPlayerLauncher::NewGame(*root_);
        } else {
            table::TwoPlayerLauncher::Tournament(*root_, level);
        }
    }

    // Queues the 52 draws that make the shuffle produce `deck` (card numbers by deck position); positions
    // past deck.size() take the remaining cards in ascending order.
    void scriptDeck(const std::vector<int>& wanted) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[static_cast<std::size_t>(i)] = i;
        std::vector<int> target = wanted;
        for (int n = 0; n < 52 && target.size() < 52; ++n)
            if (std::find(wanted.begin(), wanted.end(), n) == wanted.end())
                target.push_back(n);
        for (int i = 0; i < 52; ++i) {
            int j = i;
            while (deck[static_cast<std::size_t>(j)] != target[static_cast<std::size_t>(i)])
                ++j;
            std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(j)]);
            random_.push((j + 0.5) / 51.99);
        }
    }

    // Taps the start overlay and runs the deal until the first turn is handed out.
    bool startDeal(const std::vector<int>& deck = {}) {
        harness_.tap(controls().StartAnimation);
        advance(999);
        random_.clear();
        if (!deck.empty())
            scriptDeck(deck);
        return runUntil(
            [this] { return mode() == table::MainMode::WaitForClick || mode() == table::MainMode::Robot; },
            10000);
    }
    bool waitForHumanTurn(double maxMs = 60000) {
        return runUntil([this] { return mode() == table::MainMode::WaitForClick; }, maxMs);
    }

    // The scripted player's turn: the first card in hand, laid without taking anything.
    void playFirstCard() {
        for (int slot = 0; slot < 6; ++slot)
            if (state().OwnCards[0][static_cast<std::size_t>(slot)] >= 0) {
                tapHand(slot);
                tapOk();
                return;
            }
    }
    // Plays the human's turns (and the taps on a deal result) with `turn` until `done` holds; false after
    // maxMs of virtual time.
    bool playUntil(const std::function<bool()>& done, const std::function<void()>& turn,
                   double maxMs = 600000) {
        const double end = harness_.loop().now() + maxMs;
        while (harness_.loop().now() < end) {
            if (done())
                return true;
            if (mode() == table::MainMode::WaitForClick || controls().AfterPlayButton.visible())
                turn();
            harness_.advance(1);
        }
        return done();
    }

    bool tap(platform::DisplayObject& obj) { return harness_.tap(obj); }
    // Taps the human's card in a hand slot.
    bool tapHand(int slot) {
        const int pos = state().OwnCards[0][static_cast<std::size_t>(slot)];
        return pos >= 0 && tap(card(pos));
    }
    // Taps the table card at a table index.
    bool tapTable(int index) { return tap(card(state().TableCards[static_cast<std::size_t>(index)])); }
    bool tapOk() { return tap(controls().Ok6Button); }
    bool tapCancel() { return tap(controls().CancelSelectButton); }

    static int value(int cardNumber) { return rules::Card::value(cardNumber); }

  private:
    static harness::AppHarness::Options options(bool renderer) {
        harness::AppHarness::Options o;
        o.renderer = renderer;
        return o;
    }
    static std::filesystem::path makeDir() {
        std::random_device rd;
        auto dir = std::filesystem::temp_directory_path() / ("vorlik-table-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path dir_;
    harness::AppHarness harness_;
    harness::QueueRandom random_;
    platform::StoreFolder folder_;
    platform::MemoryProtectedStorage secrets_;
    platform::Runtime rt_;
    std::unique_ptr<shell::GameRoot> root_;
};
