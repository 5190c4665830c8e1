#pragma once

#include "shell/ShellPage.h"

#include <array>

namespace platform {
class TextField;
}

namespace shell {

// The statistics screen: matches won and lost with the share won for each difficulty and the tournament,
// the share over the three difficulties, how much of the tournament is done, the rank and its medal.
// It only reads the counters; entering it writes nothing.
class StatisticsScreen : public ShellPage {
  public:
    explicit StatisticsScreen(GameRoot& root);

    void Back3Function();

    // The rows of the table, in the order the backdrop prints them: easy, normal, hard, tournament.
    static constexpr std::size_t kRows = 4;
    struct RowFields {
        platform::TextField* won;
        platform::TextField* lost;
        platform::TextField* percentage;
    };

    platform::Clip& Screen3Backdrop;
    std::array<RowFields, kRows> rows{};
    platform::TextField* TotalGamesPercentageField = nullptr;
    platform::TextField* CompletedGamesPercentageField = nullptr;
    platform::TextField* RankField = nullptr;
    platform::Clip& MedalField;
    platform::Clip& BackButton3;

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;

  private:
    platform::TextField& field(const std::string& name, double centreX, double centreY);
};

} // namespace shell
