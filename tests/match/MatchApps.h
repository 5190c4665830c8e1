#pragma once

#include "../online/LobbyRoomApp.h"

#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "shell/GameRoot.h"
#include "shell/ScreenSwitcher.h"
#include "table/TableState.h"

#include <string>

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
    void challengeAndStart(int realTimeoutMs) {
        tapUser(a(), "Boris");
        ASSERT_TRUE(apps().waitFor([&] {
            return !state(a()).ChallengeInfo.empty() && state(b()).ChallengeInfo == state(a()).ChallengeInfo;
        }));
        ASSERT_TRUE(b().harness().tap("YesRequest"));
        ASSERT_TRUE(apps().waitFor([&] { return running(a()) && running(b()); }, realTimeoutMs));
    }

  private:
    int room_;
    bool drawn_;
    harness::GameApp* a_ = nullptr;
    harness::GameApp* b_ = nullptr;
};
