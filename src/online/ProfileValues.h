#pragma once

#include "platform/net/DatabaseObject.h"

#include <array>
#include <string>

namespace online {

// Reading the player record's Profile the way every online screen does: a key that is missing or of the
// wrong type gives the fallback, a fractional number is cut to an integer. Also the look a record
// describes (flag, picture, twelve part values), each value outside its range replaced by the default.
class ProfileValues {
  public:
    static constexpr int kParts = 12;
    using Parts = std::array<int, kParts>;

    static int intOf(const platform::net::DatabaseObject& record, const std::string& key, int fallback = 0);
    static std::string textOf(const platform::net::DatabaseObject& record, const std::string& key);

    // The record key of part k: Avatar1 for part 0 up to Avatar12 for part 11.
    static std::string partKey(int part) { return "Avatar" + std::to_string(part + 1); }
    // The twelve part values (a part's frame minus 1) as stored.
    static Parts partsOf(const platform::net::DatabaseObject& record);
    // A stored value as a choice among 1..count, else the default 1.
    static int choice(int value, int count) { return value >= 1 && value <= count ? value : 1; }
};

} // namespace online
