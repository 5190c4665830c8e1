/*
 * Turns the stored shown state round and carries the new value to the figure, the still picture
 * and the registered toggles before storing it.
 */
#include "shell/MascotSwitch.h"

#include "platform/Clip.h"
#include "shell/GameRoot.h"

namespace shell {

void MascotSwitch::addToggle(platform::Clip& toggle) {
    toggles_.emplace_back(toggle);
}

int MascotSwitch::toggleFrame() const {
    return root_.stores.SharedZumbelData->Shown() ? 1 : 2;
}

void MascotSwitch::ZumbelShowing() {
    const bool show = !root_.stores.SharedZumbelData->Shown();
    root_.WithPC([show](Figure& f) {
        f.setVisible(show);
        f.Speaking = show;
    });
    // The still picture is the figure's opposite: it shows exactly while the figure is hidden.
    if (auto* still = root_.controls.FirstZumbel)
        still->setVisible(!show);
    for (const auto& toggle : toggles_)
        if (toggle)
            toggle->gotoAndStop(show ? 1 : 2);
    root_.stores.SharedZumbelData->WriteSwitch(show);
}

} // namespace shell
