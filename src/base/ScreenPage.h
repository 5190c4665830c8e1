#pragma once

#include "base/HandlerSet.h"

#include <functional>
#include <string>

namespace platform {
class Clip;
class Container;
class DisplayObject;
} // namespace platform

namespace base {

class ScreenHost;

// One screen: its container and the enter and detach operations every screen follows. Enter hides every
// screen, detaches this one, shows its backdrop, places its controls, shows itself and attaches its
// handlers; only outside the construction pass does it then start its scene and its other effects.
// A screen fills in the hooks; the pattern itself stays here.
class ScreenPage {
  public:
    // name: the container's name, the screen's name in the display tree.
    ScreenPage(ScreenHost& host, const std::string& name);
    virtual ~ScreenPage() = default;
    ScreenPage(const ScreenPage&) = delete;
    ScreenPage& operator=(const ScreenPage&) = delete;

    platform::Container& container() { return container_; }
    const platform::Container& container() const { return container_; }
    // A screen is current while its container is visible; no field names the current screen.
    bool isVisible() const;

    // The enter operation (GoToScreen...).
    void Enter();
    // The detach operation (RemoveListenersScreen...): removes what Enter attached, and may do more
    // (close a connection); calling it twice or on a screen never entered does nothing more.
    void Detach();
    // Hides the screen (the hiding of all screens runs it for each): its container, and whatever of it
    // lies outside the container while it shows.
    void Hide();
    // How many click handlers the screen has attached and not yet removed.
    std::size_t attachedHandlers() const { return handlers_.size(); }

  protected:
    // Runs between the detach and the backdrop (the mode choice's ad step, for instance).
    virtual void beforePlacing() {}
    // The Background frame this screen shows, or 0 to leave it as it is.
    virtual int backdropFrame() const { return 1; }
    // Moves the shared controls into the container and sets every control's frame and visibility.
    virtual void placeControls() {}
    // Attaches the click handlers through attach(), so Detach removes them.
    virtual void attachHandlers() {}
    // Runs after the handlers are attached, also in the construction pass.
    virtual void afterAttaching() {}
    // The scripted scene, figure moves, ad steps and service calls: never in the construction pass.
    virtual void startScene() {}
    // Extra work of the detach operation, after its handlers are removed.
    virtual void onDetach() {}
    // Runs when the screen is hidden, after its container: a part of the screen that shows elsewhere
    // while the screen is current goes back into it.
    virtual void onHide() {}

    void attach(platform::DisplayObject& obj, const std::string& key, std::function<void()> handler) {
        handlers_.attach(obj, key, std::move(handler));
    }
    // Moves an object that is already in the display tree into this screen, on top.
    void place(platform::DisplayObject& control);
    // Makes a control of this screen alone (clips/<name>.vclip) at (x, y) in its container; a captioned
    // one follows the language.
    platform::Clip& own(const std::string& name, double x, double y, bool captioned = false);
    // The same for a control that reuses another clip's art (clips/<art>.vclip) under its own name.
    platform::Clip& ownAs(const std::string& art, const std::string& name, double x, double y,
                          bool captioned = false);

    ScreenHost& host() { return host_; }

  private:
    ScreenHost& host_;
    platform::Container& container_;
    HandlerSet handlers_;
};

} // namespace base
