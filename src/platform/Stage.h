#pragma once

#include "platform/ApproxTextMetrics.h"
#include "platform/BitmapData.h"
#include "platform/Container.h"
#include "platform/EventLoop.h"
#include "platform/KeyEvent.h"
#include "platform/KeyedHandlers.h"
#include "platform/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Audio;
class Renderer;
class TextField;

// The root of the display tree: the fixed 800 x 480 layout that the backend stretches to the window.
// It advances every clip of its tree on each frame tick of the loop, dispatches clicks and keys, and
// keeps the input focus.
//
// Clicks: the target is the topmost visible object under the point, in reverse draw order. Invisible
// objects and their children are never hit; fully transparent ones are. Objects with mouseEnabled
// false are passed over (their children still count); a container with mouseChildren false takes the
// hits of its children. Bitmaps and shapes pass their hits to their parent. The target's handlers
// run, then those of each ancestor up to the stage (bubbling).
class Stage : public Container {
  public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;

    explicit Stage(EventLoop& loop);
    ~Stage() override;

    EventLoop& loop() { return loop_; }

    // Pointer input in layout coordinates. A click is a press and a release on the same target.
    void mouseDown(Point p);
    void mouseUp(Point p);
    // Press and release at one point; returns the target (nullptr when nothing, not even the stage,
    // handles it).
    DisplayObject* click(Point p);
    // The object a press at p would target; the stage itself when nothing else is hit.
    DisplayObject* hitTarget(Point p);
    // Runs the click handlers of target and its ancestors (no hit-testing).
    void dispatchClick(DisplayObject& target);
    // Where the latest click was released, in layout coordinates: handlers that act by the side of a
    // control that was tapped read it.
    Point clickPoint() const { return clickPoint_; }

    // Keyed key handlers; Back and Enter reach them (Enter also the focused field).
    bool addKeyHandler(const std::string& key, std::function<void(KeyEvent&)> handler);
    bool removeKeyHandler(const std::string& key);
    bool hasKeyHandler(const std::string& key) const;
    // Delivers a key press. Returns true when the default action should happen: for Back, that is
    // leaving the app, unless a handler suppressed it.
    bool keyDown(Key key);
    // Text typed on the keyboard, for the focused editable field.
    void textInput(const std::string& utf8);

    TextField* focus() const;
    void setFocus(TextField* field);

    // Sound for clip frames; nullptr for silence.
    Audio* audio() const { return audio_; }
    void setAudio(Audio* a) { audio_ = a; }

    Renderer* renderer() const { return renderer_; }
    void setRenderer(Renderer* r) { renderer_ = r; }
    // The renderer's metrics, or an estimate without one.
    TextMetrics& textMetrics();
    // Draws obj into a new bitmap through the renderer; without one, a bitmap of just the fill.
    std::shared_ptr<BitmapData> drawToBitmap(const DisplayObject& obj, int w, int h, const Matrix& m = {},
                                             std::uint32_t fillArgb = 0x00000000);

    // Draws obj through m over what target holds already; without a renderer target stays as it is.
    void drawOnto(BitmapData& target, const DisplayObject& obj, const Matrix& m);

    // Asks the renderer (if any) to ready what obj will show, ahead of a known change of screen.
    void prefetch(const DisplayObject& obj);

    // Advances the tree by the time since the previous tick; the loop calls it every frame.
    void tick();

  private:
    struct HitResult {
        bool hit = false;
        DisplayObject* target = nullptr;
    };
    HitResult hitObject(DisplayObject& obj, Point global, const Matrix& parentWorld);

    EventLoop& loop_;
    TimerId frameId_ = 0;
    double lastTick_ = 0.0;
    Audio* audio_ = nullptr;
    Renderer* renderer_ = nullptr;
    ApproxTextMetrics approx_;
    ObjectRef<DisplayObject> pressTarget_;
    Point clickPoint_;
    ObjectRef<TextField> focus_;
    KeyedHandlers<void(KeyEvent&)> keys_;
};

} // namespace platform
