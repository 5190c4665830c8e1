#pragma once

#include "mascot/FigureMode.h"

#include "mascot/PartHolder.h"
#include "mascot/PartListItem.h"
#include "mascot/ZumbelContext.h"
#include "platform/Clip.h"
#include "platform/Container.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mascot {

// The mascot figure: a display container of twelve stacked part clips (head, eyes, eyelids, eyebrows,
// mouth, nose, sideburns, decoration, glasses, whiskers, cap, hand), all drawn at the figure's origin.
// It loads its parts one after another, says "Ready" through `Mode`, and then takes poses, changes single
// parts, glides, idles, comments (SpecialAnimation) and, as the computer's figure, reacts to taps.
//
// Two figures exist: the computer's ("Xml/ZumbelPC.xml") and the player's avatar ("Xml/ZumbelPlayer.xml").
// Operations act at once and are never queued; timed steps that they arm are never cancelled, but every
// one of them checks that the figure still exists.
class QW_Zumbel : public platform::Container {
  public:
    static constexpr const char* kComputerList = "Xml/ZumbelPC.xml";
    static constexpr const char* kPlayerList = "Xml/ZumbelPlayer.xml";
    static constexpr double kLoadingTickMs = 50.0;
    static constexpr double kMotionTickMs = 25.0;
    static constexpr double kGiveUpMs = 10000.0;
    static constexpr double kDispatchMs = 10.0;
    static constexpr int kMaxGlideSteps = 100000;

    // Starts loading at once; the part clips arrive through the context's clip loader.
    QW_Zumbel(ZumbelContext context, std::string partListName);
    ~QW_Zumbel() override;

    // ---- state (names as the rest of the app knows them)
    int LoadingAnimation = 0;              // parts whose loading has finished (loaded or given up)
    int NumberOfAnimation = 0;             // parts in the part list
    FigureMode Mode = FigureMode::Loading; // Loading, then Ready; Moving during a glide
    bool IsChanged = false;              // set by poses, part changes and glide steps; read by the idle tick
    std::string ThisObjectXmlLink;       // the part-list name given at construction
    std::vector<int> ClickOnZumbelArray; // mouth return set of the latest joke reaction
    bool Speaking = true;                // false keeps the mouth still and the hand off frame 128
    int SpeakingSpeed = 20000;           // idle tick period in ms, read when the figure becomes ready
    bool BlockCap = false;               // true locks everything but mouth and hand (a costume)
    std::vector<std::string> PartName;   // part number -> part name
    std::map<std::string, PartHolder*> PartArray; // part name -> holder (its Swf is the clip, or null)
    std::deque<double> NewX, NewY;                // queued steps of the running glide

    // ---- operations
    // A pose in part order: 0 keeps a part, 1 means frame 2, -1 or a value above the frame count is a
    // random look; a part already on the asked frame is left alone.
    virtual void ShowAll(const std::vector<int>& pose);
    // Restarts a part (through frame 1) on one candidate picked at random; candidates outside the
    // part's looks are dropped.
    virtual void ChangeAnimation(int part, const std::vector<int>& frames);
    // -1 one frame back (wrapping to the last), 1 one frame on (wrapping to 2), 2..count that frame.
    virtual void ChangePart(int part, int value);
    // Glides in a straight line to (x, y) in `steps` ticks of 25 ms, replacing a running glide.
    virtual void Move(double x, double y, int steps);
    // Plays the remark of a label 10 ms later (computer figure: comes to the front at once).
    virtual void SpecialAnimation(const std::string& actionName);
    // The computer figure's reaction to a tap.
    void ClickOnZumbel();

    // ---- helpers for the animation code and for readers of the parts
    bool isComputer() const { return ThisObjectXmlLink == kComputerList; }
    // The loaded clip of a part, nullptr when the number is out of range or the clip never arrived.
    platform::Clip* partClip(int part) const;
    // The part's current frame, 0 without a clip.
    int partFrame(int part) const;
    int partFrameCount(int part) const;
    // Runs fn after ms on the figure's event loop, unless the figure has been destroyed by then.
    void after(double ms, std::function<void()> fn);
    platform::Random& random() { return context_.random; }
    // Moves the computer figure to the top of its parent's children; the player figure never moves.
    void bringComputerToFront();

  protected:
    // A figure that loads no parts and is "Ready" at once, for stand-ins that only record what the
    // app asks of the mascot (test doubles override the operations above).
    struct WithoutParts {};
    QW_Zumbel(ZumbelContext context, std::string partListName, WithoutParts);

  private:
    void loadingTick();
    void startPart(int number);
    void finishPart(std::uint64_t token, std::shared_ptr<const platform::ClipData> data);
    void motionTick();
    void idleTick();
    void becomeReady();
    bool gateLets(int part, int frame, bool isChangeAnimation) const;

    ZumbelContext context_;
    std::vector<PartListItem> items_;
    std::vector<PartHolder*> holders_; // by part number, for the operations (names may repeat)
    bool partPending_ = false;
    std::uint64_t loadToken_ = 0; // the load that may still finish; older completions are ignored
    bool ready_ = false;
    platform::TimerId loadingTimer_ = 0, motionTimer_ = 0, idleTimer_ = 0, giveUpTimer_ = 0;
    platform::TimerId loadRequest_ = 0;
};

} // namespace mascot
