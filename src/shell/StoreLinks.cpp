/*
 * Joins build settings into store page addresses, after a compile-time check of the ids that go
 * into them. address picks the page, and the two builders below it differ only in path and id.
 */
#include "shell/StoreLinks.h"

#include "platform/Version.h"

namespace shell {

namespace {

// Ids go into a query unescaped, so they may hold only characters that need no escaping there.
constexpr bool plainId(const char* id) {
    // An empty id is refused as well as a null one, since it would leave an address ending in a
    // bare id=.
    if (!id || !*id)
        return false;
    for (const char* c = id; *c; ++c) {
        const bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                        *c == '.' || *c == '_' || *c == '+' || *c == '-';
        if (!ok)
            return false;
    }
    return true;
}

namespace build = platform::build;
// A space or an ampersand in one of these ids stops the build. A new store id has to be added to
// this list to be checked too.
static_assert(plainId(build::kDeveloperId) && plainId(build::kAppStoreId) && plainId(build::kPelvarStoreId) &&
                  plainId(build::kMolvexTrendalStoreId) && plainId(build::kHarnoqStoreId),
              "store ids must be plain query values");

} // namespace

// storeId must not be null and is appended exactly as given, without escaping.
std::string StoreLinks::appPage(const char* storeId) {
    return std::string(build::kStoreAddress) + "/store/apps/details?id=" + storeId;
}

std::string StoreLinks::developerPage() {
    return std::string(build::kStoreAddress) + "/store/apps/developer?id=" + build::kDeveloperId;
}

std::string StoreLinks::address(Page page) {
    switch (page) {
    case Page::Developer:
        return developerPage();
    case Page::Vorlik:
        return appPage(build::kAppStoreId);
    case Page::Pelvar:
        return appPage(build::kPelvarStoreId);
    case Page::MolvexTrendal:
        return appPage(build::kMolvexTrendalStoreId);
    case Page::Harnoq:
        return appPage(build::kHarnoqStoreId);
    }
    // Reached only by a value outside the enumeration. With no default label, a compiler can warn
    // when a new page lacks its case.
    return developerPage();
}

} // namespace shell
