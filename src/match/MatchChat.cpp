/*
 * Runs the chat of a match between the room connection, the stored log and the controls. An
 * incoming line goes from MatchNewMessage to MatchAddHtmlText, which sorts it by sender, signals
 * it, appends it to the log and redraws the text area. Outgoing text goes only to the room and
 * enters the log when the room echoes it. Adding, sending and toggling do nothing unless the
 * screen is online.
 */
#include "match/MatchChat.h"

#include "base/AppContext.h"
#include "base/Sounds.h"
#include "match/MatchContext.h"
#include "match/MatchControls.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "online/LobbyRoomClient.h"
#include "online/OnlineState.h"
#include "platform/Clip.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/net/RoomConnection.h"
#include "table/TableContext.h"

namespace match {

namespace {
constexpr const char* kServer = "Server";
constexpr const char* kPlaceholder = "Message...";
constexpr const char* kClearKey = "MatchClearInputText";
} // namespace

bool MatchChat::panelOpen() const {
    // The text area's visibility stands for the whole panel, so no separate open flag has to be
    // kept in step.
    return screen_.controls().MatchTextArea.visible();
}

void MatchChat::restart(const std::string& welcome) {
    screen_.ctx().state.MatchHtmlTextArray.clear();
    MatchAddHtmlText(kServer, welcome);
}

void MatchChat::MatchAddHtmlText(const std::string& sender, const std::string& text) {
    if (!screen_.online())
        return;
    auto& ctx = screen_.ctx();
    auto& c = screen_.controls();
    const bool own = sender == screen_.ownUserId();
    const auto kind = sender == kServer ? online::ChatKind::Server
                      : own             ? online::ChatKind::Own
                                        : online::ChatKind::Other;
    if (kind == online::ChatKind::Server)
        ctx.table.sounds.Message1Sound.play();
    else if (kind == online::ChatKind::Other)
        ctx.table.sounds.Message2Sound.play();
    // Own lines are echoes of what the player just typed, so they neither play a sound, start the
    // button's animation nor raise the unread counter.
    if (!own)
        c.ChatInMatch.gotoAndPlay(2);
    // The counter's frame is the count plus one: frame 1 means nothing unread, and three unread
    // lines take it to frame 4. It stops rising at kUnreadMax, and a line that arrives with the
    // panel open sets it back to 1.
    if (panelOpen())
        c.ChatInMatchUnreaded.gotoAndStop(1);
    else if (!own && c.ChatInMatchUnreaded.currentFrame() < MatchControls::kUnreadMax)
        c.ChatInMatchUnreaded.gotoAndStop(c.ChatInMatchUnreaded.currentFrame() + 1);
    online::LobbyRoomClient::appendLine(ctx.state.MatchHtmlTextArray,
                                        online::LobbyRoomClient::chatLine(kind, sender, text));
    show();
}

// Rebuilds the area from the whole log, so it shows just what the log holds, and scrolls after
// setting the text so that the newest line is in view.
void MatchChat::show() {
    std::string all;
    for (const auto& line : screen_.ctx().state.MatchHtmlTextArray)
        all += line;
    auto& area = screen_.controls().MatchTextArea;
    area.setHtmlText(all);
    area.scrollToEnd(screen_.ctx().app.rt.stage.textMetrics());
}

void MatchChat::MatchNewMessage(const platform::net::RoomMessage& m) {
    if (screen_.online())
        MatchAddHtmlText(m.getString(0), m.getString(1));
}

void MatchChat::MatchSendMessage(const std::string& text) {
    // The placeholder is ordinary text in the input, so it is compared here to keep an untouched
    // input from being sent. This return also leaves the input as it is.
    if (!screen_.online() || text.empty() || text == kPlaceholder)
        return;
    auto& connection = screen_.ctx().online.MatchConnection;
    // The room drops longer lines; the input stops there too.
    if (connection && connection->connected())
        connection->send("MatchChat", text.substr(0, kMaxChars));
    screen_.controls().InputTextInMatch.setText("");
}

void MatchChat::MatchButtonSendMessage() {
    if (screen_.online())
        MatchSendMessage(screen_.controls().InputTextInMatch.text());
}

void MatchChat::MultiEnterSendMessage() {
    // Unlike the Send button's path, this one also requires a visible screen, so a call made while
    // the match is hidden sends nothing.
    if (screen_.online() && screen_.isVisible())
        MatchSendMessage(screen_.controls().InputTextInMatch.text());
}

void MatchChat::ShowHideChatInMatch() {
    if (!screen_.online())
        return;
    if (panelOpen())
        HideMatchChatButtons();
    else
        ShowMatchChatButtons();
    // Reset in both directions: opening shows the waiting lines, and lines that came while the
    // panel was open were already in view.
    screen_.controls().ChatInMatchUnreaded.gotoAndStop(1);
}

void MatchChat::HideMatchChatButtons() {
    auto& c = screen_.controls();
    c.ChatInMatch.gotoAndStop(1);
    for (auto* control : c.chatPanel())
        control->setVisible(false);
}

void MatchChat::ShowMatchChatButtons() {
    auto& c = screen_.controls();
    c.ChatInMatch.gotoAndStop(1);
    for (auto* control : c.chatPanel())
        control->setVisible(true);
}

void MatchChat::attachInputHandlers() {
    auto& c = screen_.controls();
    auto& input = c.InputTextInMatch;
    input.setMaxChars(static_cast<int>(kMaxChars));
    // The check keeps repeated calls from stacking handlers. The handler removes itself after the
    // first tap, so later taps keep the typed text until another call here attaches it again.
    if (!input.hasClick(kClearKey))
        input.addClick(kClearKey, [&input] {
            input.setText("");
            input.removeClick(kClearKey);
        });
    // The handler keeps a pointer to this chat, so the chat must live as long as the button can be
    // clicked.
    if (!c.SendButtonInMatch.hasClick("MatchButtonSendMessage"))
        c.SendButtonInMatch.addClick("MatchButtonSendMessage", [this] { MatchButtonSendMessage(); });
}

} // namespace match
