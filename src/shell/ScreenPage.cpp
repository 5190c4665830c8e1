/*
 * Carries a screen through its entry in a fixed order, with hooks that the derived screens fill
 * in. The container is made once, hidden, and each entry hides all screens before it prepares and
 * shows this one. Controls made through own are placed at construction, while shared ones come in
 * through placeControls.
 */
#include "shell/ScreenPage.h"

#include "platform/Clip.h"
#include "shell/GameRoot.h"

namespace shell {

ScreenPage::ScreenPage(GameRoot& root, ScreenId id)
    : root_(root), id_(id), container_(root.screenLayer().emplace<platform::Container>()) {
    container_.setName(screenName(id));
    container_.setVisible(false);
}

bool ScreenPage::isVisible() const {
    return container_.visible();
}

void ScreenPage::Enter() {
    root_.screens().TurnOfAllScreens();
    // Dropping the old handlers first keeps a repeated entry from attaching them twice.
    Detach();
    beforePlacing();
    // A frame of 0 or less leaves the backdrop as it is.
    if (const int frame = backdropFrame(); frame > 0 && root_.controls.Background)
        root_.controls.Background->gotoAndStop(frame);
    placeControls();
    container_.setVisible(true);
    attachHandlers();
    afterAttaching();
    if (!root_.shell.IsFirstInitialization)
        startScene();
}

void ScreenPage::Detach() {
    handlers_.detachAll();
    onDetach();
}

void ScreenPage::place(platform::DisplayObject& control) {
    container_.addChild(control);
}

platform::Clip& ScreenPage::own(const std::string& name, double x, double y, bool captioned) {
    return ownAs(name, name, x, y, captioned);
}

platform::Clip& ScreenPage::ownAs(const std::string& art, const std::string& name, double x, double y,
                                  bool captioned) {
    auto& clip = root_.makeClip(art);
    clip.setName(name);
    place(clip);
    clip.setPosition(x, y);
    if (captioned)
        root_.captions.add(clip);
    return clip;
}

} // namespace shell
