#include "shell/MatchLaunchers.h"

#include "shell/GameRoot.h"
#include "shell/RemarkPick.h"
#include "table/MatchRecords.h"
#include "table/TwoPlayerLauncher.h"

namespace shell {

void MatchLaunchers::remark(const char* label) {
    root_.WithPC([label](Figure& f) { f.SpecialAnimation(label); });
}

void MatchLaunchers::Training() {
    remark(RemarkPick::among(root_.rt.random, {"Nice", "Ok", "Ou_man", "Mmm_ok"}));
    // The table's launcher sets the training match (two players, level DifficultyId x 4) and enters it.
    table::TwoPlayerLauncher::Training(root_.tableContext());
}

void MatchLaunchers::NewGame() {
    // The saved match goes first, then the record of the settings in force when the match starts.
    if (root_.stores.SharedContinueData)
        root_.stores.SharedContinueData->CreateCurrentContinueData();
    if (root_.stores.SharedVorlikData)
        root_.stores.SharedVorlikData->WriteWhole(root_.settings);
    const char* label = RemarkPick::among(root_.rt.random, {"Yes_sir", "U_la_la", "Good_choice"});
    if (root_.settings.PlayersModeId == 0) {
        remark(label);
        table::TwoPlayerLauncher::NewGame(root_.tableContext());
        return;
    }
    auto& m = root_.match;
    m.IsTournament = false;
    m.CurrentTournamentLevelId = root_.settings.DifficultyId * 4;
    m.IsNewMatch = true;
    m.IsContinue = false;
    m.IsTraining = false;
    m.NumberOfPlayers = 4;
    remark(label);
    root_.screens().GoToScreen7();
}

void MatchLaunchers::Tournament() {
    root_.match.IsTraining = false;
    root_.WithPC([](Figure& f) { f.BlockCap = true; });
    remark(RemarkPick::among(root_.rt.random, {"Ou_yes", "I_like_this", "Exellent", "Good_choice"}));
    root_.screens().GoToScreen5();
}

void MatchLaunchers::Continue() {
    // Reads the saved match afresh (repairing a missing or malformed one) and copies it into the fields.
    table::MatchRecords(root_.tableContext()).Continue();
    remark("Continue");
    root_.screens().GoToScreen6();
}

} // namespace shell
