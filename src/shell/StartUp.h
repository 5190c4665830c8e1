#pragma once

namespace shell {

class GameRoot;

// The start-up script: runs once, to its end, before any event is handled. It opens and checks the
// stores, builds the shared state, enters every screen once in the construction pass, shows the start
// screen under the loading cover and arms the app-long timers.
class StartUp {
  public:
    static constexpr double kLoadFiguresMs = 3000;

    explicit StartUp(GameRoot& root) : root_(root) {}

    void Run();
    // Undoes the stage-wide registrations (key handler, per-frame callback) when the app object goes.
    void Shutdown();
    bool hasRun() const { return ran_; }

  private:
    void coversAndAds();
    void openMascotStore();
    void makeTexts();
    void openStores();
    void setUpTables();
    void makeCards();
    void makeTableDisplays();
    void constructionPass();
    void afterConstruction();
    void openLanguage();
    void setUpOnline();
    void makeSignInFields();
    void makeAvatarParts();
    void setOnlineOpponents();

    GameRoot& root_;
    bool ran_ = false;
};

} // namespace shell
