/*
 * Converts packets to compact JSON text and back. parse() checks each field's type before reading
 * it, and a missing "i" or "b" keeps the member's default.
 */
#include "platform/net/Packet.h"

#include "platform/BoundedJson.h"

namespace platform::net {

std::string Packet::serialize() const {
    nlohmann::json j = {{"k", kind}, {"i", id}, {"b", body}};
    // Invalid UTF-8 in a string becomes the replacement character; the default handler would
    // throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Packet> Packet::parse(std::string_view text) {
    nlohmann::json j = parseBoundedJson(text, kMaxDepth);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    const auto k = j.find("k");
    if (k == j.end() || !k->is_string())
        return std::nullopt;
    Packet p;
    p.kind = k->get<std::string>();
    if (p.kind.empty() || p.kind.size() > kMaxKindLength)
        return std::nullopt;
    if (const auto i = j.find("i"); i != j.end()) {
        // Negative and fractional ids fail the first test. The range test lets 4294967295 through
        // but refuses 4294967296, which the cast below would turn into 0.
        if (!i->is_number_unsigned() || i->get<std::uint64_t>() > 0xFFFFFFFFull)
            return std::nullopt;
        p.id = static_cast<std::uint32_t>(i->get<std::uint64_t>());
    }
    if (const auto b = j.find("b"); b != j.end()) {
        if (!b->is_object())
            return std::nullopt;
        p.body = std::move(*b);
    }
    return p;
}

} // namespace platform::net
