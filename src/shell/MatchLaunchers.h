#pragma once

namespace shell {

class GameRoot;

// The main menu's four ways into a match. Each fills the match settings the tables read, makes its own
// store writes (New game resets the saved match and writes the settings record; Continue reads the saved
// match; Training and Tournament write nothing), plays its remark and enters the next screen. The caller
// has already detached the menu.
class MatchLaunchers {
  public:
    explicit MatchLaunchers(GameRoot& root) : root_(root) {}

    // A practice match on the two-player table, counted nowhere.
    void Training();
    // A new match at the chosen difficulty: the two-player table, or the four-player one for the table
    // modes with four players.
    void NewGame();
    // The tournament's level choice; its Start sets the rest of the match settings.
    void Tournament();
    // The saved two-player match, resumed with its difficulty, target, scores and first player.
    void Continue();

  private:
    void remark(const char* label);
    GameRoot& root_;
};

} // namespace shell
