#pragma once

#include <string>

namespace shell {

// The app store pages the menus open. Every address is put together from build settings alone (the
// store's address, the application ids and the developer id), never from anything typed or received.
class StoreLinks {
  public:
    enum class Page { Developer, Vorlik, Pelvar, MolvexTrendal, Harnoq };

    // The full address of a page: an application's details page, or the maker's developer page.
    static std::string address(Page page);
    // The store's application page of the app with this build-time store id.
    static std::string appPage(const char* storeId);
    // The maker's developer page.
    static std::string developerPage();
};

} // namespace shell
