/*
 * Runs a screen's enter, detach and hide sequences, with the screen's own behaviour supplied
 * through virtual hooks. The container is created hidden in the host's layer and is shown by Enter
 * once the controls are placed. Handlers attached on the way collect in one set, which Detach
 * clears.
 */
#include "base/ScreenPage.h"

#include "base/ScreenHost.h"
#include "platform/Clip.h"
#include "platform/Container.h"

namespace base {

ScreenPage::ScreenPage(ScreenHost& host, const std::string& name)
    : host_(host), container_(host.screenLayer().emplace<platform::Container>()) {
    container_.setName(name);
    container_.setVisible(false);
}

bool ScreenPage::isVisible() const {
    return container_.visible();
}

void ScreenPage::Enter() {
    host_.hideAllScreens();
    // Dropping the old handlers first keeps a second Enter from stacking a duplicate set on the
    // same controls.
    Detach();
    beforePlacing();
    // A frame of 0, or a backdrop not made yet, leaves the picture as it is.
    if (const int frame = backdropFrame(); frame > 0 && host_.backdrop())
        host_.backdrop()->gotoAndStop(frame);
    placeControls();
    container_.setVisible(true);
    attachHandlers();
    afterAttaching();
    if (!host_.constructing())
        startScene();
}

void ScreenPage::Detach() {
    handlers_.detachAll();
    onDetach();
}

void ScreenPage::Hide() {
    container_.setVisible(false);
    onHide();
}

void ScreenPage::place(platform::DisplayObject& control) {
    container_.addChild(control);
}

platform::Clip& ScreenPage::own(const std::string& name, double x, double y, bool captioned) {
    return ownAs(name, name, x, y, captioned);
}

platform::Clip& ScreenPage::ownAs(const std::string& art, const std::string& name, double x, double y,
                                  bool captioned) {
    auto& clip = host_.makeClip(art);
    clip.setName(name);
    place(clip);
    clip.setPosition(x, y);
    if (captioned)
        host_.addCaption(clip);
    return clip;
}

} // namespace base
