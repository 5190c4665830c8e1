/*
 * Tests the profile editor in two layers. The plain cases feed numbers straight into the functions
 * that turn ratings, results and stored values into what is shown. The fixture's cases register a
 * player in a running app copy, bring up a screen and tap it, then compare the places that have to
 * agree: the frames of the figure's parts, the picker clips and the "Profile" record. The record
 * holds the avatar and part looks one lower than the frame shown, while the flag is stored as its
 * frame. The tests move the app's time on themselves, so remarks and delays can be checked to
 * within 10 ms.
 */
#include "LobbyRoomApp.h"

#include "harness/QueueRandom.h"
#include "harness/ZumbelStandIn.h"
#include "mascot/QW_Zumbel.h"
#include "online/ComputerOpponents.h"
#include "online/Portrait.h"
#include "online/ProfileEditor.h"
#include "online/ProfileScreen.h"
#include "online/ProfileValues.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"

#include <climits>
#include <tuple>

using online::ProfileEditor;

namespace {

TEST(ProfileValuesShown, MedalByRatingClass) {
    // Each neighbouring pair of ratings sits on both sides of a class limit: 1199 is still frame 1
    // and 1200 already frame 2, and likewise at 1400 and 1600.
    const std::pair<int, int> cases[] = {{0, 1},    {1199, 1}, {1200, 2}, {1399, 2},
                                         {1400, 3}, {1599, 3}, {1600, 4}, {3000, 4}};
    for (const auto& [rating, frame] : cases)
        EXPECT_EQ(ProfileEditor::medalFrame(rating), frame) << rating;
}

TEST(ProfileValuesShown, WinPercentageCutToAnInteger) {
    // Two won and one lost is 66.67 percent, cut to 66 and not rounded up. With no games the total
    // is zero, so that case must not reach the division. The last case needs a total wider than
    // int, as INT_MAX + INT_MAX does not fit.
    const std::tuple<int, int, const char*> cases[] = {{0, 0, "0"},
                                                       {2, 1, "66"},
                                                       {1, 2, "33"},
                                                       {1, 0, "100"},
                                                       {0, 5, "0"},
                                                       {-4, 0, "0"},
                                                       {INT_MAX, INT_MAX, "50"}};
    for (const auto& [won, lost, shown] : cases)
        EXPECT_EQ(ProfileEditor::winPercentage(won, lost), shown) << won << " " << lost;
}

TEST(ProfileValuesShown, StoredPartValuesOutsideAPartShowItsDefaultLook) {
    // Columns are stored value, frames in the part, frame shown. A value shows frame value + 1, so
    // with 7 frames 6 gives the last frame, while 7 would need an eighth and falls back to 2.
    // INT_MAX must be turned away before the 1 is added, and a part without frames also gives 2.
    const std::tuple<int, int, int> cases[] = {{1, 7, 2},  {6, 7, 7},  {7, 7, 2},       {0, 7, 2},
                                               {-1, 7, 2}, {-2, 7, 2}, {INT_MAX, 7, 2}, {3, 0, 2}};
    for (const auto& [value, count, frame] : cases)
        EXPECT_EQ(online::Portrait::frameFor(value, count), frame) << value << " of " << count;
}

} // namespace

// Signed-in players whose own figure is the real one, so the editor's parts have looks to step through.
class Profile : public LobbyRoomApps {
  protected:
    // The figures must be loaded before the player goes on to register. The wait sits in a helper
    // of its own because gtest's ASSERT macros only compile in functions returning void, and this
    // one returns the app.
    harness::GameApp& withFigure(const std::string& name, bool drawn = false) {
        auto& a = apps().add(name, drawn, true);
        waitFigures(a);
        registered(a, name);
        apps().advance(1500);
        return a;
    }
    void waitFigures(harness::GameApp& a) {
        ASSERT_TRUE(apps().waitFor([&] { return a.root().shell.IsZumbelReady; }));
    }
    online::ProfileScreen& profile(harness::GameApp& a) {
        return a.root().screens().pageAs<online::ProfileScreen>(shell::ScreenId::ScreenProfile);
    }
    mascot::QW_Zumbel& figure(harness::GameApp& a) { return *a.root().playerFigure(); }
    platform::Clip& holder(harness::GameApp& a) { return *a.root().online.ZumbelAvatarPicture; }
    // The cast to a reference throws if the app runs on another random source, so a wrong setup
    // shows at once.
    harness::QueueRandom& random(harness::GameApp& a) {
        return dynamic_cast<harness::QueueRandom&>(a.root().rt.random);
    }
    // A tap at a point of obj's own coordinates, through the stage's hit-testing.
    void tapLocal(harness::GameApp& a, platform::DisplayObject& obj, double x, double y) {
        // The stage takes global coordinates, so the point is converted first; a null result means
        // the tap hit nothing.
        const auto p = obj.localToGlobal({x, y});
        ASSERT_NE(a.harness().tapAt(p.x, p.y), nullptr);
    }
    platform::DisplayObject& hitArea(harness::GameApp& a, int part) {
        return *profile(a).ChangeParts[static_cast<std::size_t>(part)]->getChildByName("Zumbel_Change_" +
                                                                                       std::to_string(part));
    }
    // The sign of x picks the direction: 40 left of the area's origin steps back a look, 40 right
    // of it steps forward.
    void tapPart(harness::GameApp& a, int part, bool back) {
        tapLocal(a, hitArea(a, part), back ? -40 : 40, 16);
    }
    std::array<int, 12> frames(harness::GameApp& a) {
        std::array<int, 12> out{};
        for (int k = 0; k < 12; ++k)
            out[static_cast<std::size_t>(k)] = figure(a).partFrame(k);
        return out;
    }
    // No name or password is typed here: the session kept from before the restart has to sign the
    // player in. The tests look up the screen and the record again after this call instead of
    // using references taken before it.
    void signInAgain(harness::GameApp& a, const std::string& name) {
        a.restart();
        waitFigures(a);
        enter(a);
        ASSERT_TRUE(waitMessage(a, "Logged as: " + name)) << message(a);
        apps().advance(1500);
    }
};

TEST_F(Profile, EntryShowsTheRecordAndTheOwnPortrait) {
    auto& a = withFigure("Anna");
    ASSERT_TRUE(tap(a, "AvatarButton"));
    EXPECT_TRUE(shown(a, "ScreenProfile"));
    EXPECT_EQ(a.harness().textOf("ProfilePlayerName"), "Anna");
    EXPECT_EQ(a.harness().textOf("ProfilePlayerRating"), "1000");
    EXPECT_EQ(a.harness().textOf("GamesWin"), "0");
    EXPECT_EQ(a.harness().textOf("GamesLose"), "0");
    EXPECT_EQ(a.harness().textOf("WinPercentage"), "0");
    // A new player's rating of 1000 lies below 1200, hence the lowest medal.
    EXPECT_EQ(a.harness().frameOf("ProfileMedal"), 1);
    EXPECT_EQ(a.harness().frameOf("ProfilFlag"), 1);
    EXPECT_EQ(a.harness().frameOf("ProfileAvatar"), 2);
    EXPECT_TRUE(holder(a).visible());
    EXPECT_EQ(a.root().online.BitMapa->parent(), &holder(a));
    EXPECT_TRUE(figure(a).visible());
    EXPECT_EQ(figure(a).parent(), &profile(a).container());
    // The reset look of a new record: every part on its default frame.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(figure(a).partFrame(k), 2) << k;
    // The scene: its remarks at their times from the entry, the last two taking turns every 9000 ms.
    auto* pc = testing_support::ZumbelStandIn::of(a.root().pcFigure());
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->x(), -50);
    EXPECT_EQ(pc->y(), 170);
    const std::pair<double, const char*> remarks[] = {{6000, "Select_a_picture_from_the_left_side"},
                                                      {14000, "Click_here_right"},
                                                      {22000, "You_are_the_best"},
                                                      {30000, "Recreation"},
                                                      {39000, "Bored"},
                                                      {48000, "Recreation"},
                                                      {57000, "Bored"}};
    // Holds the time reached since the entry. Each round stops 10 ms before the remark, expects no
    // new play, then steps 20 ms across it. For the first, 5990 and 20 bring it to 6010; the
    // second then advances 14000 - 6010 - 10 = 7980.
    double now = 0;
    for (const auto& [at, label] : remarks) {
        const auto before = played(a, label);
        a.advance(at - now - 10);
        EXPECT_EQ(played(a, label), before) << at;
        a.advance(20);
        now = at + 10;
        EXPECT_EQ(played(a, label), before + 1) << label << " at " << at;
    }
    EXPECT_DOUBLE_EQ(pc->scaleX(), 0.5);
    // Either remark may be the one played, so the sum is checked: exactly one of the two, once.
    EXPECT_EQ(played(a, "I_am_sweet") + played(a, "I_am_beautiful"), 1u);

    ASSERT_TRUE(tap(a, "BackFromProfile"));
    EXPECT_TRUE(shown(a, "ScreenLobby"));
    // Handlers left attached would still react after the screen is gone. The computer's figure,
    // halved in size for this scene, must also be back at full scale for the screens that follow.
    EXPECT_EQ(profile(a).attachedHandlers(), 0u);
    EXPECT_DOUBLE_EQ(a.root().pcFigure()->scaleX(), 1.0);
}

TEST_F(Profile, PickersAndEveryPartWrapBothWays) {
    auto& a = withFigure("Boris");
    a.root().screens().GoToScreenProfile();
    auto& p = profile(a);
    // The first field is the lowest frame the picker may reach: 1 for flags, but 2 for avatars,
    // whose frame 1 is skipped when wrapping.
    struct Wrap {
        platform::Clip& clip;
        platform::DisplayObject& button;
        int first;
    };
    for (const Wrap& w :
         {Wrap{p.ProfilFlag, p.FlagProfileButton, 1}, Wrap{p.ProfileAvatar, p.AvatarProfileButton, 2}}) {
        // On both buttons x 100 steps back and x 700 forward. With the avatar's 11 frames the
        // steps run 2, 11, 2, 3, which leaves that picker on a preset for the checks after the
        // loop.
        const int last = w.clip.totalFrames();
        w.clip.gotoAndStop(w.first);
        tapLocal(a, w.button, 100, 100);
        EXPECT_EQ(w.clip.currentFrame(), last) << w.clip.name();
        tapLocal(a, w.button, 700, 100);
        EXPECT_EQ(w.clip.currentFrame(), w.first) << w.clip.name();
        tapLocal(a, w.button, 700, 100);
        EXPECT_EQ(w.clip.currentFrame(), w.first + 1) << w.clip.name();
    }
    EXPECT_GE(p.ProfilFlag.totalFrames(), 64);
    EXPECT_EQ(p.ProfileAvatar.totalFrames(), 11);
    // The portrait shows only on the picker's frame 2.
    EXPECT_FALSE(holder(a).visible());
    tapLocal(a, p.AvatarProfileButton, 100, 100);
    EXPECT_EQ(p.ProfileAvatar.currentFrame(), 2);
    EXPECT_TRUE(holder(a).visible());
    tapLocal(a, p.AvatarProfileButton, 100, 100);
    EXPECT_FALSE(holder(a).visible());

    // A part tap with a preset chosen moves the picker to the portrait, the holder staying hidden.
    for (int k = 0; k < 12; ++k) {
        const int last = figure(a).partFrameCount(k);
        // With only two frames, back and forward would both end on frame 2 and the wrap would
        // prove nothing.
        ASSERT_GT(last, 2) << k;
        figure(a).ChangePart(k, 2);
        tapPart(a, k, true);
        EXPECT_EQ(figure(a).partFrame(k), last) << k;
        tapPart(a, k, false);
        EXPECT_EQ(figure(a).partFrame(k), 2) << k;
        tapPart(a, k, false);
        EXPECT_EQ(figure(a).partFrame(k), 3) << k;
    }
    EXPECT_EQ(p.ProfileAvatar.currentFrame(), 2);
    EXPECT_FALSE(holder(a).visible());

    // The loop left each part on frame 3, so the reset has to move all twelve.
    ASSERT_TRUE(tap(a, "ResetButton"));
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(figure(a).partFrame(k), 2) << k;
}

TEST_F(Profile, RandomLooksFollowTheDrawnNumbers) {
    auto& a = withFigure("Vesna");
    a.root().screens().GoToScreenProfile();
    std::array<int, 12> expected{};
    // Numbers left over from earlier would shift the draws: the button takes two per part, first
    // the look and then the pick.
    random(a).clear();
    for (int k = 0; k < 12; ++k) {
        const double r = (k + 0.5) / 12.0;
        const int count = figure(a).partFrameCount(k);
        // Maps a draw in [0, 1) onto frames 2 to count. For a part of 7 frames and k = 6, r is
        // 0.5417, times 6 is 3.25, cut to 3, plus 2 gives frame 5.
        expected[static_cast<std::size_t>(k)] = static_cast<int>(r * (count - 1)) + 2;
        random(a).push(r);
        random(a).push(0); // the one candidate's pick
    }
    ASSERT_TRUE(tap(a, "RandomButton"));
    EXPECT_EQ(frames(a), expected);
    // The highest draw still lands on the last look.
    random(a).queue({0.9999, 0});
    ASSERT_TRUE(tap(a, "RandomButton"));
    // Cutting keeps the top draw in range: with 7 frames, 0.9999 * 6 is cut to 5, plus 2 is 7.
    // Only part 0 has its draws set here, so only it is checked.
    EXPECT_EQ(figure(a).partFrame(0), figure(a).partFrameCount(0));
}

TEST_F(Profile, ASavedLookComesBackFromTheServiceAfterARestart) {
    auto& a = withFigure("Goran");
    a.root().screens().GoToScreenProfile();
    auto& p = profile(a);
    p.ProfilFlag.gotoAndStop(37);
    // Part k takes k % 4 + 1 steps, even parts forward and odd ones back, so the looks differ and
    // a mix-up between parts would show. Part 5, for instance, goes two steps back from frame 2,
    // through the last frame to the one before it.
    for (int k = 0; k < 12; ++k)
        for (int step = 0; step <= k % 4; ++step)
            tapPart(a, k, k % 2 == 1);
    const auto dressed = frames(a);
    // Whatever the client holds, the standing shown after a load is the service's.
    auto& record = a.root().account.PlayerObject.data["Profile"];
    record["Rating"] = 2500;
    record["Won"] = 40;
    // The portrait's twelve restarts draw first (one candidate each), then the reaction: 4.
    random(a).queue({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.45});
    ASSERT_TRUE(tap(a, "PhotoTarget"));
    EXPECT_FALSE(p.PhotoTarget.visible());
    EXPECT_EQ(record["Flag"], 37);
    EXPECT_EQ(record["Avatar"], 1);
    // Keys count from 1 and parts from 0, so part 0 is stored under Avatar1; a part on frame 2 is
    // stored as 1.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(record["Avatar" + std::to_string(k + 1)], dressed[static_cast<std::size_t>(k)] - 1) << k;
    EXPECT_TRUE(holder(a).visible());
    // The two advances bracket the target's return at 2000 ms after the tap.
    apps().advance(1990);
    EXPECT_FALSE(p.PhotoTarget.visible());
    apps().advance(20);
    EXPECT_TRUE(p.PhotoTarget.visible());
    EXPECT_EQ(played(a, "I_like_this"), 1u);
    apps().advance(1000);

    signInAgain(a, "Goran");
    auto& q = profile(a);
    a.root().screens().GoToScreenProfile();
    EXPECT_EQ(q.ProfilFlag.currentFrame(), 37);
    EXPECT_EQ(q.ProfileAvatar.currentFrame(), 2);
    EXPECT_TRUE(holder(a).visible());
    EXPECT_EQ(frames(a), dressed);
    // The 2500 and 40 written into the client's record before saving must not survive: a new
    // player's figures are back.
    EXPECT_EQ(a.harness().textOf("ProfilePlayerRating"), "1000");
    EXPECT_EQ(a.harness().textOf("GamesWin"), "0");

    // A preset picture saved: the holder stays hidden, and comes back hidden.
    q.ProfileAvatar.gotoAndStop(5);
    // The frame was set directly and not by a tap on the picker, so the holder is hidden by hand
    // to match.
    holder(a).setVisible(false);
    ASSERT_TRUE(tap(a, "PhotoTarget"));
    EXPECT_EQ(a.root().account.PlayerObject.data["Profile"]["Avatar"], 4);
    EXPECT_FALSE(holder(a).visible());
    apps().advance(1000);
    signInAgain(a, "Goran");
    a.root().screens().GoToScreenProfile();
    EXPECT_EQ(profile(a).ProfileAvatar.currentFrame(), 5);
    EXPECT_FALSE(holder(a).visible());
}

TEST_F(Profile, RecordValuesOutOfRangeShowTheDefaultLook) {
    auto& a = withFigure("Dusan");
    auto& record = a.root().account.PlayerObject.data["Profile"];
    // The record is spoilt before the screen is opened, because the entry is what reads it.
    record["Flag"] = 900;
    record["Avatar"] = 40;
    record["Avatar1"] = 0;
    record["Avatar2"] = -7;
    record["Avatar5"] = 5000;
    record["Avatar6"] = "x";
    a.root().screens().GoToScreenProfile();
    EXPECT_EQ(a.harness().frameOf("ProfilFlag"), 1);
    EXPECT_EQ(a.harness().frameOf("ProfileAvatar"), 2);
    EXPECT_TRUE(holder(a).visible());
    // These are the parts behind the keys Avatar1, Avatar2, Avatar5 and Avatar6: zero, negative,
    // too large and not a number.
    for (const int k : {0, 1, 4, 5})
        EXPECT_EQ(figure(a).partFrame(k), 2) << k;
}

TEST_F(Profile, PortraitPixelsFollowTheDress) {
    auto& a = withFigure("Mira", true);
    auto& portrait = profile(a).portrait();
    online::ProfileValues::Parts plain{}, other{};
    // These are stored values, not frames: 1 stands for the default look on frame 2.
    plain.fill(1);
    other = {3, 8, 4, 6, 30, 4, 3, 5, 10, 20, 12, 1};
    portrait.SetAvatar(plain);
    const auto first = portrait.DrawPortrait();
    portrait.SetAvatar(other);
    const auto second = portrait.DrawPortrait();
    portrait.SetAvatar(plain);
    const auto again = portrait.DrawPortrait();
    ASSERT_EQ(first->width(), 240);
    ASSERT_EQ(first->height(), 300);
    // Drawing the plain look again after another one must match the first pixel for pixel, so
    // nothing of the dress in between may linger. The next check also needs each draw to return a
    // bitmap of its own.
    EXPECT_EQ(first->pixels(), again->pixels());
    EXPECT_NE(first->pixels(), second->pixels());
    // The background and the figure are drawn over the fill.
    const platform::BitmapData fill(240, 300, online::Portrait::kFill);
    EXPECT_NE(first->pixels(), fill.pixels());
    // The top byte of the pixel is its alpha: the corner must be fully opaque.
    EXPECT_EQ(first->getPixel32(0, 0) >> 24, 0xFFu);
}

TEST_F(Profile, TheChallengePanelDressesAComputerOpponentsPortrait) {
    auto& a = withFigure("Petar");
    enterRoom(a, 1);
    tapUser(a, "Zumbel Genius");
    auto& s = rooms(a);
    EXPECT_EQ(s.Player2Request.currentFrame(), 2);
    EXPECT_EQ(a.root().online.BitMapa2->parent(), &s.Player2Request);
    EXPECT_EQ(s.Flag2Request.currentFrame(), online::ComputerOpponents::kFlagFrame);
    // Unlike the record's values, these are compared with the frames directly, without adding 1.
    // The player's own figure is the one dressed for the opponent, and it still wears those parts
    // once the panel is filled.
    const auto& parts = a.root().online.ZumbelPartsOnline[9];
    for (int k = 0; k < 12; ++k) {
        const int want = parts[static_cast<std::size_t>(k)];
        EXPECT_EQ(figure(a).partFrame(k), want <= figure(a).partFrameCount(k) ? want : 2) << k;
    }
    // The own side is the challenger's portrait from the own record.
    EXPECT_EQ(s.Player1Request.currentFrame(), 2);
    EXPECT_EQ(a.root().online.BitMapa1->parent(), &s.Player1Request);
}
