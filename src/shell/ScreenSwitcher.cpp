#include "shell/ScreenSwitcher.h"

#include "platform/Container.h"

namespace shell {

void ScreenSwitcher::install(std::unique_ptr<ScreenPage> page) {
    if (!page)
        return;
    const auto i = index(page->id());
    pages_[i] = std::move(page);
}

void ScreenSwitcher::TurnOfAllScreens() {
    for (auto& p : pages_)
        if (p)
            p->container().setVisible(false);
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
