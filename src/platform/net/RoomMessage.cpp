/*
 * Reads a message's values by index, converting between text and integer, and turns whole messages
 * into JSON and back. The two sides differ in strictness: the getters fall back to an empty text
 * or 0, while fromJson gives up the whole message at the first part that does not fit. Both
 * textToInt and fromJson check the range before narrowing to 32 bits.
 */
#include "platform/net/RoomMessage.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform::net {

std::string RoomMessage::getString(std::size_t index) const {
    if (index >= values_.size())
        return {};
    if (const auto* s = std::get_if<std::string>(&values_[index]))
        return *s;
    return std::to_string(std::get<std::int32_t>(values_[index]));
}

std::int32_t RoomMessage::getInt(std::size_t index) const {
    if (index >= values_.size())
        return 0;
    if (const auto* i = std::get_if<std::int32_t>(&values_[index]))
        return *i;
    return textToInt(std::get<std::string>(values_[index]));
}

std::int32_t RoomMessage::textToInt(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // Takes the longest leading number, so "12.9abc" ends as 12 and "1e3" as 1000; end stays at
    // begin when there is none.
    const double d = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(d))
        return 0;
    const double t = std::trunc(d);
    // Tested before the cast, which is undefined for a double out of range: "3000000000" reads 0,
    // while "2147483647.9" is cut first and fits.
    if (t > std::numeric_limits<std::int32_t>::max() || t < std::numeric_limits<std::int32_t>::min())
        return 0;
    return static_cast<std::int32_t>(t);
}

nlohmann::json RoomMessage::toJson() const {
    nlohmann::json v = nlohmann::json::array();
    for (const auto& value : values_) {
        if (const auto* s = std::get_if<std::string>(&value))
            v.push_back(*s);
        else
            v.push_back(std::get<std::int32_t>(value));
    }
    return {{"t", type_}, {"v", std::move(v)}};
}

std::optional<RoomMessage> RoomMessage::fromJson(const nlohmann::json& j) {
    if (!j.is_object())
        return std::nullopt;
    const auto t = j.find("t");
    if (t == j.end() || !t->is_string())
        return std::nullopt;
    RoomMessage m;
    m.type_ = t->get<std::string>();
    if (m.type_.empty() || m.type_.size() > kMaxTypeLength)
        return std::nullopt;
    const auto v = j.find("v");
    // A missing "v" means a message without values; a "v" that is no array fails.
    if (v == j.end())
        return m;
    if (!v->is_array() || v->size() > kMaxValues)
        return std::nullopt;
    for (const auto& e : *v) {
        if (e.is_string())
            m.values_.emplace_back(e.get<std::string>());
        else if (e.is_number_unsigned()) {
            // Unsigned numbers need their own branch ahead of the signed one: read as int64,
            // 18446744073709551615 would become -1 and pass the range check.
            const auto n = e.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return std::nullopt;
            m.values_.emplace_back(static_cast<std::int32_t>(n));
        } else if (e.is_number_integer()) {
            const auto n = e.get<std::int64_t>();
            if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            m.values_.emplace_back(static_cast<std::int32_t>(n));
        } else
            return std::nullopt;
    }
    return m;
}

} // namespace platform::net
