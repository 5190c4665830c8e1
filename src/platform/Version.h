#pragma once

// Build settings of the app: identifiers the app is built with, never read from outside input.
namespace platform::build {
inline constexpr int kInstalledAppVersion = 5;
inline constexpr const char* kGameId = "vorlik-k3q9zt0wq0a8x2mvb5n7lc";
// The ad network knows the publisher by 32 lower-case hexadecimal digits.
inline constexpr const char* kAdPublisherId = "a3f1c9e07b5d4286e1f09c7d3b2a6e54";
inline constexpr const char* kStoreAddress = "https://play.google.com";
inline constexpr const char* kDeveloperId = "Vorlik+Games";
inline constexpr const char* kAppStoreId = "com.vorlik.cardgame";
// Store ids of the maker's other games that the menus link to.
inline constexpr const char* kMolvexTrendalStoreId = "com.vorlik.molvextrendal";
inline constexpr const char* kPelvarStoreId = "com.vorlik.pelvar";
inline constexpr const char* kHarnoqStoreId = "com.vorlik.harnoq";
} // namespace platform::build
