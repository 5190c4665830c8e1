/*
 * Turns a JSON object of texts into typed join data, giving up at the first field that is missing
 * or wrong. Size limits and value types are checked for the whole object before any field is
 * converted. The reason is set at the start and cleared only on success, so each early return
 * already carries it.
 */
#include "service/JoinData.h"

#include <charconv>

namespace service {

namespace {

constexpr std::size_t kMaxValueLength = 32;
constexpr std::size_t kMaxKeys = 40;

bool readInt(const nlohmann::json& j, const char* key, std::int64_t& out) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string())
        return false;
    const auto& s = it->get_ref<const std::string&>();
    if (s.empty())
        return false;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up: "12x" stops at the x and fails, as do "+5" and " 5". A value
    // too large for 64 bits fails through ec.
    return ec == std::errc() && p == s.data() + s.size();
}

bool readNumber(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string())
        return false;
    const auto& s = it->get_ref<const std::string&>();
    double d = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// This range fits an int, so the casts in parse lose nothing.
bool small(std::int64_t v) {
    return v >= -1000000 && v <= 1000000;
}

} // namespace

std::optional<JoinData> JoinData::parse(const nlohmann::json& j, Kind kind, std::string& why) {
    why = "malformed join data";
    if (!j.is_object() || j.size() > kMaxKeys)
        return std::nullopt;
    // After this loop every value is known to be a string, so reading the name below cannot throw
    // on its type.
    for (const auto& [k, v] : j.items())
        if (!v.is_string() || v.get_ref<const std::string&>().size() > kMaxValueLength ||
            k.size() > kMaxValueLength)
            return std::nullopt;
    JoinData d;
    const auto name = j.find("name");
    if (name == j.end())
        return std::nullopt;
    d.name = name->get<std::string>();
    std::int64_t v = 0;
    if (!readInt(j, "Flag", v) || !small(v))
        return std::nullopt;
    d.flag = static_cast<int>(v);
    if (!readInt(j, "Avatar", v) || !small(v))
        return std::nullopt;
    d.avatar = static_cast<int>(v);
    // Keys Avatar1 to Avatar12 fill parts[0] to parts[11], and a single missing one refuses the
    // whole join.
    for (std::size_t k = 0; k < d.parts.size(); ++k) {
        const std::string key = "Avatar" + std::to_string(k + 1);
        if (!readInt(j, key.c_str(), v) || !small(v))
            return std::nullopt;
        d.parts[k] = static_cast<int>(v);
    }
    // The rating must be present and numeric, but its value is not kept.
    if (!readNumber(j, "Rating"))
        return std::nullopt;
    // Only the field for this kind is read; the other keeps its default of 0.
    if (kind == Kind::Lobby) {
        if (!readInt(j, "CurrentStatus", v) || !small(v))
            return std::nullopt;
        d.status = static_cast<int>(v);
    } else {
        // Kept at 64 bits, so it needs no upper bound beyond what readInt can hold.
        if (!readInt(j, "RegisterId", v) || v < 0)
            return std::nullopt;
        d.registerId = v;
    }
    why.clear();
    return d;
}

} // namespace service
