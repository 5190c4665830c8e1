#pragma once

#include "base/ScreenPage.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Clip;
class TextField;
} // namespace platform
namespace platform::net {
struct RoomListing;
}

namespace online {

struct OnlineContext;
class MessageBlink;

// The lobby choice, the first online screen after sign-in: the twelve lobby rooms with their user counts
// and the number of users online, from the room poll that acts only while this page is shown. It leads
// into a room, to the profile, back to the sign-in screen (still signed in) or out to the mode choice.
// Each visit starts behind a cover until the first count of the visit arrives.
class LobbyChoice : public base::ScreenPage {
  public:
    LobbyChoice(OnlineContext& ctx, const std::string& name);
    ~LobbyChoice() override;

    static constexpr int kRooms = 12;
    // More real users than this and a room takes nobody else.
    static constexpr int kFullAbove = 44;
    // What the page adds to the real counts: the total, and rooms 1 and 10 where the computer
    // opponents wait.
    static constexpr int kTotalBonus = 20;
    static constexpr int kComputerRoomBonus = 10;
    static constexpr int kGlideSteps = 30;

    // The controls, back to front as the entry places them.
    platform::Clip& OnlineUsersBack;
    platform::TextField& OnlineUsersText;
    std::array<platform::TextField*, kRooms> InLobby{};
    platform::Clip& AvatarButton;
    platform::Clip& ChallengeButton;
    platform::Clip& SignOut;
    std::array<platform::Clip*, kRooms> Tvrdjava{};
    platform::Clip& LobbyRefreshRequest;
    platform::Clip& LobbyMask;
    platform::Clip& BackFromLobby;

    // Online, signed in and on this page: only then is the room list asked for and shown.
    bool counting() const;
    // One poll run's request; the poll re-arms itself. While a list is unanswered no second one goes out.
    void AskForRoomCounts();
    // A room list from the service; dropped unless counting() still holds.
    void RoomCountsArrived(const std::vector<platform::net::RoomListing>& rooms);
    // How many room lists this page has asked for.
    int roomListsAsked() const { return roomListsAsked_; }
    bool roomListPending() const { return listPending_; }

    // A tap on room n (1 to 12).
    void GoToTvrdjava(int n);
    void WaitForLobbyRefresh();
    void GoToAvatar();
    void ChallengeGame() {}
    // To the sign-in screen, whose signed-in face offers logout and the way back here.
    void SignOutFromLobby();
    // Out of the online part, to the mode choice.
    void BackMenuFromLobby();

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void afterAttaching() override;
    void startScene() override;
    void onDetach() override;

  private:
    void showMessage(const std::string& text);
    void say(const std::string& label);
    void showRoom(int index, int users);

    OnlineContext& ctx_;
    std::unique_ptr<MessageBlink> blink_;
    bool listPending_ = false;
    int roomListsAsked_ = 0;
};

} // namespace online
