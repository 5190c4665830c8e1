#pragma once

#include <array>
#include <string>

#include "platform/Version.h"

namespace shell {

// The shell's own run-time flags and counters: ad pacing, the construction pass, scene generations,
// the language and the texts made at start-up.
struct ShellState {
    int AdMobId = 50;
    bool IsAdMobPossible = true;
    bool IsFirstInitialization = true;
    bool IsZumbelReady = false;
    int WaitSecondId = 0;
    int InstalledAppVersion = platform::build::kInstalledAppVersion;
    int LanguageId = 1;
    // Index 1 English, index 2 Serbian; index 0 stays empty so LanguageId indexes it directly.
    std::array<std::string, 3> HtmlArray;
    std::array<std::string, 4> ChatStyle;
    std::array<int, 11> CapArray{};
};

} // namespace shell
