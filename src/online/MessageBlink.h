#pragma once

namespace online {

struct OnlineContext;

// The blink of the message line: it fades out in ten ticks, in, out and in again (40 ticks, the first
// 30 ms after the call, then every 100 ms), about four seconds in all. One blink runs at a time; a text set
// meanwhile blinks with it. Outside online mode a tick ends the blink with the line opaque.
class MessageBlink {
  public:
    explicit MessageBlink(OnlineContext& ctx) : ctx_(ctx) {}
    void BlinkMessage();

    static constexpr int kTicks = 40;
    static constexpr double kFirstTickMs = 30;
    static constexpr double kTickMs = 100;

  private:
    void tick();

    OnlineContext& ctx_;
    double step_ = -0.1;
    int count_ = 0;
};

} // namespace online
