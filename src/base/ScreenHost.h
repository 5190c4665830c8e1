#pragma once

#include <string>

namespace platform {
class Clip;
class Container;
class DisplayObject;
} // namespace platform

namespace base {

// What a screen needs of the application around it: the layer its container lives in, a way to hide every
// screen, the shared backdrop, whether the construction pass is running, new clips, the caption list and
// the top of the stage.
// The shell implements it; screens see only this.
class ScreenHost {
  public:
    virtual ~ScreenHost() = default;

    // The container of the backdrop and every screen.
    virtual platform::Container& screenLayer() = 0;
    // Hides every screen (ScreenPage::Hide) and touches nothing else.
    virtual void hideAllScreens() = 0;
    // The shared backdrop with one frame per look; null before it is made.
    virtual platform::Clip* backdrop() = 0;
    // True during the construction pass, when screens are entered once without their scenes.
    virtual bool constructing() const = 0;
    // A new clip of clips/<name>.vclip, parked until a screen places it.
    virtual platform::Clip& makeClip(const std::string& name) = 0;
    // Registers a control whose frames follow the language.
    virtual void addCaption(platform::Clip& clip) = 0;
    // Puts an object on top of the stage, above every screen (re-parenting it).
    virtual void putOnTop(platform::DisplayObject& obj) = 0;
};

} // namespace base
