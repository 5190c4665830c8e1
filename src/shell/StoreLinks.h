#pragma once

#include <string>

namespace shell {

// Addresses of the app store pages the menus link to.
class StoreLinks {
  public:
    static constexpr const char* kMolvexTrendalId = "com.vorlik.molvextrendal";
    static constexpr const char* kPelvarId = "com.vorlik.pelvar";
    static constexpr const char* kHarnoqId = "com.vorlik.harnoq";

    // The store's application page of the app with this store id.
    static std::string appPage(const std::string& storeId);
    // The maker's developer page.
    static std::string developerPage();
};

} // namespace shell
