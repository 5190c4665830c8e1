#pragma once

#include "shell/ContinueDataStore.h"
#include "shell/LanguageDataStore.h"
#include "shell/PlayerDataStore.h"
#include "shell/VorlikDataStore.h"
#include "shell/ZumbelDataStore.h"

#include <memory>

namespace shell {

// The five local stores, opened by start-up and kept for the whole run.
struct Stores {
    std::unique_ptr<ZumbelDataStore> SharedZumbelData;
    std::unique_ptr<PlayerDataStore> SharedPlayerData;
    std::unique_ptr<VorlikDataStore> SharedVorlikData;
    std::unique_ptr<ContinueDataStore> SharedContinueData;
    std::unique_ptr<LanguageDataStore> SharedLanguageData;
};

} // namespace shell
