#pragma once

#include "../online/LobbyRoomApp.h"

#include "match/MatchControls.h"
#include "match/MatchProtocol.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "match/MultiDealCycle.h"
#include "online/OnlineContext.h"
#include "platform/Clip.h"
#include "platform/net/RoomConnection.h"
#include "platform/net/RoomMessage.h"
#include "shell/GameRoot.h"
#include "shell/ScreenSwitcher.h"
#include "table/TableState.h"

#include <chrono>
#include <string>
#include <thread>

// Anna and Boris signed in to one lobby room, with fast play so every animation step takes a millisecond,
// ready to play a match through the real match room: what the two-app match tests share.
class MatchApps : public LobbyRoomApps {
  protected:
    // `drawn`: Anna's app renders, for screenshots.
    MatchApps(int room, bool drawn) : room_(room), drawn_(drawn) {}
    void SetUp() override {
        LobbyRoomApps::SetUp();
        a_ = &player("Anna", room_, drawn_);
        b_ = &player("Boris", room_);
        for (auto* x : {a_, b_})
            x->root().settings.ShowHandId = 2;
        countCommands(*a_, commandsHeard_[0]);
        countCommands(*b_, commandsHeard_[1]);
        ASSERT_TRUE(waitIcon(a(), "Boris", "Status1"));
        ASSERT_TRUE(waitIcon(b(), "Anna", "Status1"));
    }
    harness::GameApp& a() { return *a_; }
    harness::GameApp& b() { return *b_; }
    match::MatchScreen& screen(harness::GameApp& x) {
        return x.root().screens().pageAs<match::MatchScreen>(shell::ScreenId::ScreenMulti);
    }
    match::MatchState& multi(harness::GameApp& x) { return x.root().multi; }
    table::TableState& table(harness::GameApp& x) { return x.root().table; }
    bool running(harness::GameApp& x) { return multi(x).MatchStatus == match::MatchStatus::Yes; }
    // Anna challenges, Boris accepts, and both wait for the end of the count-down.
    void challengeAndStart() {
        tapUser(a(), "Boris");
        ASSERT_TRUE(apps().waitFor([&] {
            return !state(a()).ChallengeInfo.empty() && state(b()).ChallengeInfo == state(a()).ChallengeInfo;
        }));
        ASSERT_TRUE(b().harness().tap("YesRequest"));
        ASSERT_TRUE(apps().waitFor([&] { return running(a()) && running(b()); }));
    }

    // Whether a message of the match room is on its way to a copy: the room relays every Command to both
    // in one order, so while one has heard more of them than the other, the rest is still coming; a move
    // announced and not yet echoed while the other waits for it; or a keep-alive out and not echoed.
    bool onTheWay() {
        if (!running(a()) || !running(b()))
            return false;
        if (commandsHeard_[0] != commandsHeard_[1] || echoDue(a()) || echoDue(b()))
            return true;
        auto moveSent = [&](harness::GameApp& x) {
            return multi(x).MainModeMulti == match::MatchMode::FinishedMove && !screen(x).deal().carrying();
        };
        auto awaitsMove = [&](harness::GameApp& x) {
            return multi(x).MainModeMulti == match::MatchMode::Robot;
        };
        return (moveSent(a()) && awaitsMove(b())) || (moveSent(b()) && awaitsMove(a()));
    }
    // Whether the copy has sent a keep-alive since the room's last message, so its echo is on the way.
    bool echoDue(harness::GameApp& x) {
        return screen(x).controls().ServerIdentification.currentFrame() >
               match::MatchProtocol::kKeepAliveTicks + 2;
    }

    // Moves both clocks on by ms, stepMs at a time, taking the room's messages in between, with a little
    // real time per step for the room's echoes. While a message is on its way, a step first waits for it
    // to land (up to kOnTheWayMs of real time), so no guard, time-up or watchdog on the clocks runs out
    // early on a loaded machine; the copies' own work (animations, the own clock) runs at full speed.
    void live(double ms, double stepMs = 20) {
        for (double done = 0; done < ms; done += stepMs) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOnTheWayMs);
            while (onTheWay() && std::chrono::steady_clock::now() < until) {
                apps().pump();
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            apps().advance(std::min(stepMs, ms - done), 5);
            std::this_thread::sleep_for(std::chrono::microseconds(400));
        }
    }
    static constexpr int kOnTheWayMs = 20;

  private:
    // Counts the Commands the copy hears on each match connection, from the moment it is handed over.
    void countCommands(harness::GameApp& x, int& heard) {
        auto& link = x.root().onlineContext().match;
        auto inner = link.GoToMultiPageNow;
        link.GoToMultiPageNow = [&x, &heard, inner] {
            heard = 0;
            if (auto c = x.root().online.MatchConnection)
                c->addMessageHandler("Command", [&heard](const platform::net::RoomMessage&) { ++heard; });
            inner();
        };
    }

    int commandsHeard_[2] = {0, 0};
    int room_;
    bool drawn_;
    harness::GameApp* a_ = nullptr;
    harness::GameApp* b_ = nullptr;
};
