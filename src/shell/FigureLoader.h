#pragma once

#include "platform/EventLoop.h"
#include "shell/Figure.h"

#include <functional>
#include <memory>
#include <string>

namespace shell {

class GameRoot;

// Makes the two mascot figures after start-up, one after the other, and waits for each to report
// "Ready" (polled every 50 ms); then the loading cover goes and the start screen's introduction begins.
class FigureLoader {
  public:
    static constexpr double kStartDelayMs = 3000;
    static constexpr double kPollMs = 50;
    static constexpr const char* kPlayerList = "Xml/ZumbelPlayer.xml";
    static constexpr const char* kPcList = "Xml/ZumbelPC.xml";

    using Factory = std::function<std::unique_ptr<Figure>(const std::string& partList)>;

    explicit FigureLoader(GameRoot& root);

    // Tests give figures that load slowly or never.
    void setFactory(Factory factory) { factory_ = std::move(factory); }
    void LoadZumbeles();
    bool isWaiting() const { return pollId_ != 0; }

  private:
    void waitForReady(Figure& figure, std::function<void()> then);
    void onPlayerReady();
    void onPcReady();

    GameRoot& root_;
    Factory factory_;
    platform::TimerId pollId_ = 0;
};

} // namespace shell
