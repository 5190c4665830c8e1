#include "online/ProfileScreen.h"

#include "platform/Clip.h"
#include "shell/AdPacing.h"
#include "shell/GameRoot.h"

namespace online {

ProfileScreen::ProfileScreen(shell::GameRoot& root) : ScreenPage(root, shell::ScreenId::ScreenProfile) {
    for (std::size_t n = 0; n < ChangeParts.size(); ++n)
        ChangeParts[n] = &own("Change_" + std::to_string(n), 560, 20 + 36.0 * static_cast<double>(n));
}

void ProfileScreen::startScene() {
    root_.adPacing().HideBanner();
}

} // namespace online
