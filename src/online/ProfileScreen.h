#pragma once

#include "base/ScreenPage.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Clip;
class TextField;
} // namespace platform

namespace online {

struct OnlineContext;
class Portrait;
class ProfileEditor;

// The profile screen: the player's record (name, rating, flag, medal, matches won and lost, win
// percentage) and the avatar editor over the player's figure, which lives in this screen. Its entry
// dresses the figure from the record and draws the own portrait; Back returns to the lobby choice without
// saving. The editor's operations and the portrait steps are its children.
class ProfileScreen : public base::ScreenPage {
  public:
    ProfileScreen(OnlineContext& ctx, const std::string& name);
    ~ProfileScreen() override;

    static constexpr int kGlideSteps = 30;
    static constexpr double kSceneStartMs = 2000;

    // The controls, back to front as the entry places them.
    platform::TextField& ProfilePlayerName;
    platform::TextField& ProfilePlayerRating;
    platform::Clip& ProfilFlag;
    platform::Clip& FlagProfileButton;
    platform::Clip& ProfileMedal;
    platform::TextField& GamesWin;
    platform::TextField& GamesLose;
    platform::TextField& WinPercentage;
    // The avatar editor's part clips Change_0 to Change_11, one per figure part.
    std::array<platform::Clip*, 12> ChangeParts{};
    platform::Clip& RandomButton;
    platform::Clip& ResetButton;
    platform::Clip& PhotoTarget;
    platform::Clip& ProfileAvatar;
    platform::Clip& AvatarProfileButton;
    platform::Clip& BackFromProfile;

    // Back's handler: leaves for the lobby choice; nothing is saved.
    void BackLobbyFromProfile();
    void BackProfileFunction();

    OnlineContext& ctx() { return ctx_; }
    ProfileEditor& editor() { return *editor_; }
    Portrait& portrait() { return *portrait_; }

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;

  private:
    // The mascot's walk through the page, 2000 ms after the entry.
    void playScene();

    platform::Clip& labels_;

    OnlineContext& ctx_;
    std::unique_ptr<Portrait> portrait_;
    std::unique_ptr<ProfileEditor> editor_;
};

} // namespace online
