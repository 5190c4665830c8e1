#include "shell/StoreLinks.h"

#include "platform/Version.h"

namespace shell {

std::string StoreLinks::appPage(const std::string& storeId) {
    return std::string(platform::build::kStoreAddress) + "/store/apps/details?id=" + storeId;
}

std::string StoreLinks::developerPage() {
    return std::string(platform::build::kStoreAddress) +
           "/store/apps/developer?id=" + platform::build::kDeveloperId;
}

} // namespace shell
