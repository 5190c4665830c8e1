#pragma once

#include "base/ScreenPage.h"

#include <memory>
#include <string>

namespace platform {
class Clip;
class Container;
class DisplayObject;
class ListControl;
class TextField;
} // namespace platform

namespace online {

struct OnlineContext;
class ChallengeExchange;
class ComputerOpponents;
class MatchHandOver;
class LobbyRoomClient;
class Portrait;

// The lobby room: the two user lists, the chat, the challenge panel and the count-down. Entering it joins
// the room chosen on the lobby choice; leaving it closes the lobby connection. The connection with its
// lists and chat, and the challenge exchange, are its children.
class RoomsScreen : public base::ScreenPage {
  public:
    RoomsScreen(OnlineContext& ctx, const std::string& name);
    ~RoomsScreen() override;

    static constexpr int kGlideSteps = 30;
    static constexpr int kGo321Rest = 30;

    // The 26 controls in the order HideAllButtonsInRooms hides them.
    platform::Clip& LobbyNameField;
    platform::Clip& LobbyChatWindowBack;
    platform::TextField& LobbyTextArea;
    platform::Clip& InputTextBack;
    platform::TextField& LobbyInputText;
    platform::Clip& LobbySendButton;
    platform::ListControl& LobyUsersListPlus;
    platform::ListControl& LobyUsersList;
    platform::Clip& ChallengeButtonPlus;
    platform::Clip& RequestBack;
    platform::Clip& WaitRequest;
    platform::Clip& CancelRequest;
    platform::Clip& ShowZumbelRoomsButton;
    platform::Clip& YesRequest;
    platform::Clip& NoRequest;
    platform::Clip& Player1Request;
    platform::Clip& Medal1Request;
    platform::Clip& Flag1Request;
    platform::TextField& Name1Request;
    platform::Clip& Player2Request;
    platform::Clip& Medal2Request;
    platform::Clip& Flag2Request;
    platform::TextField& Name2Request;
    platform::Clip& BackFromRooms;
    platform::Clip& LobbyMatchName;
    platform::Clip& Go321;

    void HideAllButtonsInRooms();
    // Only in the online part.
    void ShowDefaultLobbyButtons();
    // Sends status -1 and closes the lobby connection when one is open and connected; else nothing.
    void CloseLobbyConnectionNow();
    // Back, and after a failed join: leaves the room for the lobby choice.
    void BackRoomsFunction();
    // The return after an online match.
    void RoomsAgainFromMulti();
    // Puts the two panel pictures back where the panel shows them.
    void resetPanelPictures();

    bool online() const;
    // Plays a mascot remark on the computer figure.
    void say(const std::string& label);
    // The computer figure glides to (x, y).
    void glide(double x, double y);
    // Where portrait bitmaps rest while no picture holds them.
    platform::Container& portraitRest() { return *portraitRest_; }

    OnlineContext& ctx() { return ctx_; }
    LobbyRoomClient& lobby() { return *lobby_; }
    ChallengeExchange& challenge() { return *challenge_; }
    ComputerOpponents& computers() { return *computers_; }
    MatchHandOver& handOver() { return *handOver_; }
    // Draws the panel's portraits.
    Portrait& portrait() { return *portrait_; }

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;
    void onDetach() override;

  private:
    OnlineContext& ctx_;
    platform::Container* portraitRest_ = nullptr;
    std::unique_ptr<LobbyRoomClient> lobby_;
    std::unique_ptr<ChallengeExchange> challenge_;
    std::unique_ptr<ComputerOpponents> computers_;
    std::unique_ptr<MatchHandOver> handOver_;
    std::unique_ptr<Portrait> portrait_;
};

} // namespace online
