#pragma once

#include "shell/ShellPage.h"

namespace shell {

// The statistics screen: the match counts, percentages, rank and medal.
class StatisticsScreen : public ShellPage {
  public:
    explicit StatisticsScreen(GameRoot& root);

    void Back3Function();

    platform::Clip& BackButton3;

  protected:
    void placeControls() override;
    void attachHandlers() override;
};

} // namespace shell
