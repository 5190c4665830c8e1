#pragma once

#include "base/ContinueDataStore.h"
#include "base/LanguageDataStore.h"
#include "base/PlayerDataStore.h"
#include "base/VorlikDataStore.h"
#include "base/ZumbelDataStore.h"

#include <memory>

namespace base {

// The five local stores, opened by start-up and kept for the whole run.
struct Stores {
    std::unique_ptr<ZumbelDataStore> SharedZumbelData;
    std::unique_ptr<PlayerDataStore> SharedPlayerData;
    std::unique_ptr<VorlikDataStore> SharedVorlikData;
    std::unique_ptr<ContinueDataStore> SharedContinueData;
    std::unique_ptr<LanguageDataStore> SharedLanguageData;
};

} // namespace base
