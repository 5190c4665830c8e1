#pragma once

#include "base/ScreenPage.h"
#include "shell/ScreenId.h"

#include <array>
#include <memory>

namespace shell {

// The fifteen screens and the named enter and detach operations through which every screen is reached
// and left. Leaving a screen means its own detach operation, then the next screen's enter operation.
class ScreenSwitcher {
  public:
    // Puts a screen in place under its id; GameRoot's construction calls this once per screen.
    void install(ScreenId id, std::unique_ptr<base::ScreenPage> page);
    bool has(ScreenId id) const { return pages_[index(id)] != nullptr; }
    base::ScreenPage& page(ScreenId id) { return *pages_[index(id)]; }
    template <class T> T& pageAs(ScreenId id) { return dynamic_cast<T&>(page(id)); }
    platform::Container& container(ScreenId id) { return page(id).container(); }
    bool isVisible(ScreenId id) const { return pages_[index(id)] && pages_[index(id)]->isVisible(); }

    // Hides the fifteen screens (their containers, and what of a shown screen lies outside its container)
    // and touches nothing else.
    void TurnOfAllScreens();
    void Enter(ScreenId id);
    void Detach(ScreenId id);

    void GoToScreen1() { Enter(ScreenId::Screen1); }
    void GoToScreen2Plus() { Enter(ScreenId::Screen2Plus); }
    void GoToScreen2() { Enter(ScreenId::Screen2); }
    void GoToScreen3() { Enter(ScreenId::Screen3); }
    void GoToScreen4() { Enter(ScreenId::Screen4); }
    void GoToScreen5() { Enter(ScreenId::Screen5); }
    void GoToScreen6() { Enter(ScreenId::Screen6); }
    void GoToScreen7() { Enter(ScreenId::Screen7); }
    void GoToScreen9() { Enter(ScreenId::Screen9); }
    void GoToScreen10() { Enter(ScreenId::Screen10); }
    void GoToScreenSignIn() { Enter(ScreenId::ScreenSignIn); }
    void GoToScreenProfile() { Enter(ScreenId::ScreenProfile); }
    void GoToScreenLobby() { Enter(ScreenId::ScreenLobby); }
    void GoToScreenRooms() { Enter(ScreenId::ScreenRooms); }
    void GoToScreenMulti() { Enter(ScreenId::ScreenMulti); }

    void RemoveListenersScreen1() { Detach(ScreenId::Screen1); }
    void RemoveListenersScreen2Plus() { Detach(ScreenId::Screen2Plus); }
    void RemoveListenersScreen2() { Detach(ScreenId::Screen2); }
    void RemoveListenersScreen3() { Detach(ScreenId::Screen3); }
    void RemoveListenersScreen4() { Detach(ScreenId::Screen4); }
    void RemoveListenersScreen5() { Detach(ScreenId::Screen5); }
    void RemoveListenersScreen6() { Detach(ScreenId::Screen6); }
    void RemoveListenersScreen7() { Detach(ScreenId::Screen7); }
    void RemoveListenersScreen9() { Detach(ScreenId::Screen9); }
    void RemoveListenersScreen10() { Detach(ScreenId::Screen10); }
    void RemoveListenersScreenSignIn() { Detach(ScreenId::ScreenSignIn); }
    void RemoveListenersScreenProfile() { Detach(ScreenId::ScreenProfile); }
    void RemoveListenersScreenLobby() { Detach(ScreenId::ScreenLobby); }
    void RemoveListenersScreenRooms() { Detach(ScreenId::ScreenRooms); }
    void RemoveListenersScreenMulti() { Detach(ScreenId::ScreenMulti); }

  private:
    static std::size_t index(ScreenId id) { return static_cast<std::size_t>(id); }

    std::array<std::unique_ptr<base::ScreenPage>, kScreenCount> pages_;
};

} // namespace shell
