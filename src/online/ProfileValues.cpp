/*
 * Reads single values out of a record's nested Profile object, turning anything missing, mistyped
 * or out of int range into a fallback. The lookups share one helper that returns null instead of
 * throwing.
 */
#include "online/ProfileValues.h"

namespace online {

namespace {
const nlohmann::json* profileValue(const platform::net::DatabaseObject& record, const std::string& key) {
    const auto& data = record.data;
    const auto profile = data.find("Profile");
    if (profile == data.end() || !profile->is_object())
        return nullptr;
    const auto v = profile->find(key);
    return v == profile->end() ? nullptr : &*v;
}
} // namespace

int ProfileValues::intOf(const platform::net::DatabaseObject& record, const std::string& key, int fallback) {
    const auto* v = profileValue(record, key);
    if (!v)
        return fallback;
    if (v->is_number_integer()) {
        const auto n = v->get<long long>();
        return n < -2147483647LL || n > 2147483647LL ? fallback : static_cast<int>(n);
    }
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // The range is checked before the cast because converting an out-of-range double is
        // undefined; NaN fails both comparisons and gives the fallback. 3.9 becomes 3.
        return d > -2147483647.0 && d < 2147483647.0 ? static_cast<int>(d) : fallback;
    }
    return fallback;
}

std::string ProfileValues::textOf(const platform::net::DatabaseObject& record, const std::string& key) {
    const auto* v = profileValue(record, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

ProfileValues::Parts ProfileValues::partsOf(const platform::net::DatabaseObject& record) {
    Parts parts{};
    // A missing part counts as 1, which is frame 2, the default look. Values are not checked
    // against frame counts here.
    for (int k = 0; k < kParts; ++k)
        parts[static_cast<std::size_t>(k)] = intOf(record, partKey(k), 1);
    return parts;
}

} // namespace online
