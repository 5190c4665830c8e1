/*
 * Shows the twelve lobby rooms with their user counts and leads on to a room, the profile, the
 * sign-in or the mode choice. AskForRoomCounts requests the listing, RoomCountsArrived stores the
 * counts in the shared NewRooms and showRoom draws them; GoToTvrdjava later reads the same array
 * to turn the player away from a full room. Until the first answer LobbyMask is shown, and a click
 * on it only asks for patience. IsOnLobbySelectPage is raised after attaching and lowered on
 * leaving, so an answer that comes too late changes nothing on the page.
 */
#include "online/LobbyChoice.h"

#include "base/AppContext.h"
#include "base/ScreenHost.h"
#include "mascot/QW_Zumbel.h"
#include "online/AccountState.h"
#include "online/MessageBlink.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/ScenePlayer.h"
#include "online/ServiceAccess.h"
#include "online/TekstField.h"
#include "platform/Clip.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "platform/net/RoomListing.h"
#include "platform/net/ServiceClient.h"

#include <algorithm>

namespace online {

namespace {
// The room grid: six buttons a row, two rows, each count right under its button.
constexpr double kGridX = 28, kGridY = 128, kStepX = 126, kStepY = 140;
constexpr double kButtonW = 112, kButtonH = 104;
constexpr double kCountH = 30;
// A hostile or broken answer cannot push the sums past what an int holds.
constexpr int kMaxUsersPerRoom = 1000000;

constexpr int kOpenLook = 1;
constexpr int kEmptyLook = 2;

// Index 7 is column 1 of row 1: x = 28 + 126 = 154 and, by roomY, y = 128 + 140 = 268.
double roomX(int index) {
    return kGridX + kStepX * (index % 6);
}
double roomY(int index) {
    return kGridY + kStepY * (index / 6);
}

// The index counts from 0, so these are rooms 1 and 10.
bool computerRoom(int index) {
    return index == 0 || index == 9;
}

// The room number a listed room names in its room data, or 0 when it names none of the twelve.
int lobbyNumberOf(const platform::net::RoomListing& room) {
    const auto it = room.roomData.find("LobbyId");
    // A LobbyId stored as a number instead of a string also counts as none, and get_ref below
    // needs the string type.
    if (it == room.roomData.end() || !it->is_string())
        return 0;
    const auto& text = it->get_ref<const std::string&>();
    // Compares the whole text instead of parsing it, so "03", "3 " or "13" give 0 and the caller's
    // index stays inside NewRooms.
    for (int n = 1; n <= LobbyChoice::kRooms; ++n)
        if (text == std::to_string(n))
            return n;
    return 0;
}

platform::TextField& countField(platform::Container& screen, const std::string& name, double x, double y,
                                double w, double h) {
    auto& field = screen.emplace<platform::TextField>();
    field.setName(name);
    TekstField(field, x, y, w, h, 0xFFFFFF, std::string(), false, platform::TextAlign::Center);
    field.setMouseEnabled(false);
    return field;
}
} // namespace

LobbyChoice::LobbyChoice(OnlineContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), OnlineUsersBack(own("OnlineUsersBack", 560, 10)),
      OnlineUsersText(countField(container(), "OnlineUsersText", 616, 16, 150, 40)),
      AvatarButton(own("AvatarButton", 190, 420, true)),
      ChallengeButton(own("ChallengeButton", 440, 420, true)), SignOut(own("SignOut", 660, 420, true)),
      LobbyRefreshRequest(own("LobbyRefreshRequest", 400, 250)), LobbyMask(own("LobbyMask", 0, 0)),
      BackFromLobby(own("BackFromLobby", 20, 420, true)), ctx_(ctx),
      blink_(std::make_unique<MessageBlink>(ctx)) {
    OnlineUsersBack.setMouseEnabled(false);
    LobbyRefreshRequest.setMouseEnabled(false);
    for (int i = 0; i < kRooms; ++i) {
        const std::string n = std::to_string(i + 1);
        // The count field is 8 pixels wider than its button on either side and starts 2 below it:
        // for room 1 it lies at x = 20, y = 234 and is 128 wide.
        InLobby[static_cast<std::size_t>(i)] = &countField(container(), "InLobby" + n, roomX(i) - 8,
                                                           roomY(i) + kButtonH + 2, kButtonW + 16, kCountH);
        Tvrdjava[static_cast<std::size_t>(i)] = &own("Tvrdjava" + n, roomX(i), roomY(i));
    }
}

// Defined here because deleting the unique_ptr's MessageBlink needs the complete type.
LobbyChoice::~LobbyChoice() = default;

// Guards both the request and its answer, since the player may sign out or leave the page between
// the two.
bool LobbyChoice::counting() const {
    return ctx_.MainMode == table::MainMode::Multi && ctx_.state.OwnStatus == OwnStatus::Logged &&
           ctx_.state.IsOnLobbySelectPage;
}

void LobbyChoice::showMessage(const std::string& text) {
    if (auto* line = ctx_.account.OnlyTextMessageField)
        line->setText(text);
    blink_->BlinkMessage();
}

void LobbyChoice::say(const std::string& label) {
    ctx_.app.WithPC([&](mascot::QW_Zumbel& f) { f.SpecialAnimation(label); });
}

// Puts the page into its waiting state: no counts, all rooms in the empty look and the refresh
// sign running until RoomCountsArrived stops it.
void LobbyChoice::placeControls() {
    OnlineUsersText.setText("?");
    for (int i = 0; i < kRooms; ++i) {
        InLobby[static_cast<std::size_t>(i)]->setText("");
        Tvrdjava[static_cast<std::size_t>(i)]->gotoAndStop(kEmptyLook);
    }
    // The order of this list is the order of placing: the message frame directly follows the
    // message line, LobbyMask follows the room buttons, and BackFromLobby comes after the mask.
    std::vector<platform::DisplayObject*> order{&OnlineUsersBack, &OnlineUsersText};
    order.insert(order.end(), InLobby.begin(), InLobby.end());
    order.insert(order.end(), {&AvatarButton, &ChallengeButton, &SignOut});
    order.insert(order.end(), Tvrdjava.begin(), Tvrdjava.end());
    order.insert(order.end(), {ctx_.account.OnlyTextMessageField, ctx_.account.OnlyTextMessageMask,
                               &LobbyRefreshRequest, &LobbyMask, &BackFromLobby});
    // The message line and its frame are pointers that stay null until another screen has made
    // them, so null entries are skipped.
    for (auto* control : order)
        if (control) {
            place(*control);
            control->setVisible(true);
        }
    showMessage("Initialization...");
    LobbyRefreshRequest.gotoAndPlay(1);
}

void LobbyChoice::attachHandlers() {
    attach(LobbyMask, "WaitForLobbyRefresh", [this] { WaitForLobbyRefresh(); });
    // Each handler captures its own copy of i and passes the room number, so index 0 opens room 1.
    for (int i = 0; i < kRooms; ++i)
        attach(*Tvrdjava[static_cast<std::size_t>(i)], "GoToTvrdjava" + std::to_string(i + 1),
               [this, i] { GoToTvrdjava(i + 1); });
    attach(AvatarButton, "GoToAvatar", [this] { GoToAvatar(); });
    attach(ChallengeButton, "ChallengeGame", [this] { ChallengeGame(); });
    attach(SignOut, "SignOutFromLobby", [this] { SignOutFromLobby(); });
    attach(BackFromLobby, "BackMenuFromLobby", [this] { BackMenuFromLobby(); });
}

void LobbyChoice::afterAttaching() {
    // The counts of the last answer stay until the first answer of this visit.
    ctx_.state.IsOnLobbySelectPage = true;
}

// With the flag down counting() is false, and neither a new request nor a pending answer gets
// through.
void LobbyChoice::onDetach() {
    ctx_.state.IsOnLobbySelectPage = false;
}

// Keeps at most one listing request open; a call made while one is pending, or before a client
// exists, does nothing.
void LobbyChoice::AskForRoomCounts() {
    auto* client = ctx_.service.existingClient();
    if (!counting() || !client || listPending_)
        return;
    listPending_ = true;
    ++roomListsAsked_;
    client->listRooms(
        "Lobby", {}, 50, 0,
        [this](std::vector<platform::net::RoomListing> rooms) {
            // Lowered before the answer is looked at, even if the page has been left; the error
            // path does the same. A flag left up would block every later request.
            listPending_ = false;
            RoomCountsArrived(rooms);
        },
        [this](const platform::net::ServiceError&) { listPending_ = false; });
}

// Turns one listing into the counts on the page and the total of users.
void LobbyChoice::RoomCountsArrived(const std::vector<platform::net::RoomListing>& rooms) {
    if (!counting())
        return;
    auto& o = ctx_.state;
    // Starting from zero makes a room that is not in the listing show as empty instead of keeping
    // its old count.
    o.NewRooms.fill(0);
    o.AllUsersInGame = 0;
    for (const auto& room : rooms) {
        // A negative count becomes 0, so it cannot lower the total or pass for an occupied room.
        const int users = std::clamp(room.onlineUsers, 0, kMaxUsersPerRoom);
        if (const int n = lobbyNumberOf(room); n > 0)
            o.NewRooms[static_cast<std::size_t>(n - 1)] = users;
        // Rooms without a valid number still count here. Both terms are at most 1000000, so the
        // sum is at most 2000000 before it is capped.
        o.AllUsersInGame = std::min(o.AllUsersInGame + users, kMaxUsersPerRoom);
    }
    // The bonus is added to the shown text only; AllUsersInGame keeps the counted number.
    OnlineUsersText.setText(std::to_string(o.AllUsersInGame + kTotalBonus));
    for (int i = 0; i < kRooms; ++i)
        showRoom(i, o.NewRooms[static_cast<std::size_t>(i)]);
    // The counts are in, so the refresh sign and the mask go and the rooms can be clicked.
    LobbyRefreshRequest.gotoAndStop(1);
    LobbyRefreshRequest.setVisible(false);
    LobbyMask.setVisible(false);
    showMessage("Select room...");
}

// A computer room looks open even with no users and shows its count with a bonus; another room
// shows its plain count, or the empty look at 0.
void LobbyChoice::showRoom(int index, int users) {
    auto& button = *Tvrdjava[static_cast<std::size_t>(index)];
    auto& count = *InLobby[static_cast<std::size_t>(index)];
    if (computerRoom(index)) {
        button.gotoAndStop(kOpenLook);
        count.setText(std::to_string(users + kComputerRoomBonus) + " / 55");
    } else if (users == 0) {
        button.gotoAndStop(kEmptyLook);
        count.setText("");
    } else {
        button.gotoAndStop(kOpenLook);
        count.setText(std::to_string(users) + " / 45");
    }
}

void LobbyChoice::GoToTvrdjava(int n) {
    if (n < 1 || n > kRooms)
        return;
    auto& o = ctx_.state;
    // Tests the count of the last answer without the bonus that showRoom adds. A room with exactly
    // kFullAbove users still lets the player in.
    if (o.NewRooms[static_cast<std::size_t>(n - 1)] > kFullAbove) {
        showMessage("Sorry! Full room!");
        say("Sorry");
        return;
    }
    Detach();
    o.IsOnLobbySelectPage = false;
    // The rooms screen gets its room through these two fields, so they are set before the exit: n
    // = 3 gives "Lobby3" and 3.
    o.OwnLobbyName = "Lobby" + std::to_string(n);
    o.OwnLobbyId = n;
    ctx_.exits.Rooms();
}

void LobbyChoice::WaitForLobbyRefresh() {
    if (ctx_.MainMode != table::MainMode::Multi)
        return;
    showMessage("Refreshing... Please wait!");
    say("Wait");
}

// Unlike the way into a room, this one also hides the page's container.
void LobbyChoice::GoToAvatar() {
    Detach();
    container().setVisible(false);
    ctx_.state.IsOnLobbySelectPage = false;
    ctx_.exits.Profile();
}

void LobbyChoice::SignOutFromLobby() {
    Detach();
    container().setVisible(false);
    ctx_.exits.SignIn();
}

// The message line is shared with other screens, so its text is cleared here. The mode leaves
// Multi before the exit, which also makes counting() false.
void LobbyChoice::BackMenuFromLobby() {
    Detach();
    if (auto* line = ctx_.account.OnlyTextMessageField)
        line->setText("");
    container().setVisible(false);
    ctx_.MainMode = table::MainMode::Ready;
    ctx_.exits.ModeChoice();
}

// The mascot walks the player through the page: the rooms, the avatar button, the way out.
void LobbyChoice::startScene() {
    ctx_.app.WithPC([](mascot::QW_Zumbel& f) {
        f.setScale(1);
        f.Move(125, 70, kGlideSteps);
    });
    using Pose = std::function<void(mascot::QW_Zumbel&)>;
    auto& app = ctx_.app;
    // Wraps a pose into a step that asks for the figure only when it runs. The pose is captured by
    // value, because steps may run after this method has returned.
    auto at = [&app](Pose pose) { return [&app, pose] { app.WithPC(pose); }; };
    auto glideThen = [&app](double x, double y, int steps, Pose pose) {
        return [&app, x, y, steps, pose] {
            app.WithPC([&](mascot::QW_Zumbel& f) {
                f.Move(x, y, steps);
                pose(f);
            });
        };
    };
    // Keeps just the pointer, so labels must be string literals or live as long as the scene.
    auto line = [](const char* label) -> Pose {
        return [label](mascot::QW_Zumbel& f) { f.SpecialAnimation(label); };
    };
    auto either = [&app](const char* a, const char* b) -> Pose {
        // The draw is made when the step runs, so each showing of the scene can differ.
        return [&app, a, b](mascot::QW_Zumbel& f) { f.SpecialAnimation(app.rt.random.next() > 0.5 ? a : b); };
    };
    auto hand = [](int frame) -> Pose {
        return [frame](mascot::QW_Zumbel& f) { f.ChangeAnimation(11, {frame}); };
    };
    ScenePlayer(ctx_.scenes, container())
        .play({{2000, at(either("Lock_at_me", "Let_me_talk_more"))},
               {3000, glideThen(210, -70, 30, line("Create_your_avatar_2"))},
               {2000, at(hand(125))},
               {2000, glideThen(100, -20, 30, line("Click_here_down"))},
               {4000, glideThen(-40, -70, 10, hand(126))},
               {2000, glideThen(20, -20, 10, hand(122))},
               {2000, glideThen(260, -70, 30, line("Click_here_right"))},
               {2000, glideThen(260, 90, 10, hand(124))},
               {2000, glideThen(125, -30, 10, hand(30))},
               {2000, glideThen(-80, -110, 30, either("Ou_dear", "Come_on"))}});
}

} // namespace online
