/*
 * Keeps each page in the slot of its id; a null page is not installed, the operations below skip
 * an empty slot, and installing over a page destroys it.
 */
#include "shell/ScreenSwitcher.h"

#include "platform/Container.h"

namespace shell {

void ScreenSwitcher::install(ScreenId id, std::unique_ptr<base::ScreenPage> page) {
    if (!page)
        return;
    pages_[index(id)] = std::move(page);
}

void ScreenSwitcher::TurnOfAllScreens() {
    for (auto& p : pages_)
        if (p)
            p->Hide();
}

void ScreenSwitcher::Enter(ScreenId id) {
    if (auto& p = pages_[index(id)])
        p->Enter();
}

void ScreenSwitcher::Detach(ScreenId id) {
    if (auto& p = pages_[index(id)])
        p->Detach();
}

} // namespace shell
