#pragma once

#include "shell/ShellPage.h"

#include <array>

namespace shell {

// The settings screen: table mode, match target, sound, hands, difficulty, table background, deck style,
// card back and the mascot switch. Each control sets its field, which takes effect at once, and its own
// entry of the settings record in memory; only Back writes the record out, and Help leaves without a write.
class SettingsScreen : public ShellPage {
  public:
    explicit SettingsScreen(GameRoot& root);

    void PlayersMode2Function() { setPlayersMode(0); }
    void PlayersMode4Function() { setPlayersMode(1); }
    void PlayersModeDFunction() { setPlayersMode(2); }
    void ScoreFunction();
    void MusicFunction();
    void HandFunction();
    void EasyFunction() { setDifficulty(0); }
    void NormalFunction() { setDifficulty(1); }
    void HardFunction() { setDifficulty(2); }
    void BackgroundLeftFunction() { stepBackground(-1); }
    void BackgroundRightFunction() { stepBackground(1); }
    void DeckLeftFunction() { stepDeck(-1); }
    void DeckRightFunction() { stepDeck(1); }
    void CardBackLeftFunction() { stepCardBack(-1); }
    void CardBackRightFunction() { stepCardBack(1); }
    void HelpFunction();
    void Back4Function();

    // A step through values lo..hi that wraps at either end.
    static int Cycle(int value, int delta, int lo, int hi);
    // The next match target: 101, 201, 301, then 101 again; anything else becomes 101.
    static int NextTarget(int target);

    platform::Clip& Screen4Backdrop;
    // Captions.
    platform::Clip& ScoreButton;
    platform::Clip& MusicButton;
    platform::Clip& HandButton;
    platform::Clip& EasyButton;
    platform::Clip& NormalButton;
    platform::Clip& HardButton;
    platform::Clip& HelpButton;
    // What the settings show.
    platform::Clip& OkScoreButton;
    platform::Clip& OkMusicButton;
    platform::Clip& OkHandButton;
    platform::Clip& BackgroundButton;
    platform::Clip& CardLowButton;
    platform::Clip& CardHighButton;
    platform::Clip& CardBackButton;
    platform::Clip& PlayersModeButton;
    platform::Clip& OkDifficultyButton;
    // Tap areas (drawn above the captions they cover) and step buttons.
    platform::Clip& PlayersMaskButton2;
    platform::Clip& PlayersMaskButton4;
    platform::Clip& PlayersMaskButtonD;
    platform::Clip& ScoreMaskButton;
    platform::Clip& MusicMaskButton;
    platform::Clip& HandMaskButton;
    platform::Clip& EasyMaskButton;
    platform::Clip& NormalMaskButton;
    platform::Clip& HardMaskButton;
    platform::Clip& BackgroundLeftButton;
    platform::Clip& BackgroundRightButton;
    platform::Clip& CardLowLeftButton;
    platform::Clip& CardLowRightButton;
    platform::Clip& CardHighLeftButton;
    platform::Clip& CardHighRightButton;
    platform::Clip& CardBackLeftButton;
    platform::Clip& CardBackRightButton;
    platform::Clip& BackButton4;
    // The two mascot toggles of this screen.
    platform::Clip& ShowZumbel4Button;
    platform::Clip& ShowZumbel4ButtonNew;

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;

  private:
    void setPlayersMode(int mode);
    void setDifficulty(int difficulty);
    void stepBackground(int delta);
    void stepDeck(int delta);
    void stepCardBack(int delta);
    // Sets a setting's field and its record entry in memory, then shows every setting again.
    void change(int& field, int value, int entry);
    // Every preview, number and marker from the fields.
    void showSettings();
    void playScene();
};

} // namespace shell
