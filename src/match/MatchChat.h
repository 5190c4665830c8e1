#pragma once

#include <string>

namespace platform::net {
class RoomMessage;
}

namespace match {

class MatchScreen;

// The match chat: its log of at most 50 lines (server notices, the own lines and the opponent's as the
// room echoes them), the unread counter and blinking button while the panel is closed, and the input
// that sends a line to the room.
class MatchChat {
  public:
    static constexpr std::size_t kMaxChars = 500;

    explicit MatchChat(MatchScreen& screen) : screen_(screen) {}

    // Empties the log and writes its first server line.
    void restart(const std::string& welcome);
    // One line; the sender "Server" makes a server line, the own user id an own line, anyone else the
    // opponent's. Only in the online part.
    void MatchAddHtmlText(const std::string& sender, const std::string& text);
    // The room's "MatchChat": [sender, text].
    void MatchNewMessage(const platform::net::RoomMessage& m);
    void MatchSendMessage(const std::string& text);
    void MatchButtonSendMessage();
    void MultiEnterSendMessage();
    void ShowHideChatInMatch();
    void HideMatchChatButtons();
    void ShowMatchChatButtons();
    // The input's first tap, which empties it, and Send; each attached when missing.
    void attachInputHandlers();

  private:
    bool panelOpen() const;
    void show();

    MatchScreen& screen_;
};

} // namespace match
