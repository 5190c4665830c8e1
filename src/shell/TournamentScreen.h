#pragma once

#include "shell/ShellPage.h"

#include <array>

namespace shell {

// The tournament's level choice: nine levels (won, open or locked) with a marker on the selected one,
// Help, Back and Start. A tap selects a won or open level and dresses the computer figure in that level's
// costume; a locked level refuses. Entering it makes the selected level the computer's strength level.
class TournamentScreen : public ShellPage {
  public:
    static constexpr int kLevels = 9;
    // Marker frames: the selected level, any other level, and the start of the refusal.
    static constexpr int kMarkerSelected = 1;
    static constexpr int kMarkerOther = 3;
    static constexpr int kMarkerRefusal = 4;
    // How long the refusal plays before the marker rests again.
    static constexpr double kRefusalMs = 600;

    explicit TournamentScreen(GameRoot& root);

    // Draws the level buttons and markers from the progress and the selection.
    void FindSelectLevelId();
    // The tap on a level button (or on its marker) for the level it carries. A level outside 1..9 names
    // no level: nothing changes and nothing is written.
    void ZumbelOpponentScreen5(int level);
    // Dresses the computer figure in the costume of the selected level and locks it on.
    void ChangeZumbelPC();
    void Help5Function();
    void Start5Function();
    void Back5Function();

    // The costume pose, in part order, for a selected level (0 and 10 included).
    std::array<int, 12> CostumeFor(int selectedLevel) const;

    // A level button with the level it carries.
    struct Level {
        platform::Clip* button;
        platform::Clip* marker;
        int Id;
    };
    std::array<Level, kLevels> levels{};
    platform::Clip& Screen5Backdrop;
    platform::Clip& AllTournamentsFinished;
    platform::Clip& GrbButton;
    platform::Clip& HelpButton5;
    platform::Clip& Back5Button;
    platform::Clip& Start5Button;

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;
    void onDetach() override;

  private:
    void refuse(Level& level);
    void writeRecord();
    std::array<int, kLevels> refusals_{};
};

} // namespace shell
