#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::net {

// One protocol unit inside a frame: a kind ("register", "ok", "msg", ...), the id that pairs a request
// with its answer (0 for pushes), and a body object. On the wire it is a small JSON object
// {"k": kind, "i": id, "b": body}.
struct Packet {
    std::string kind;
    std::uint32_t id = 0;
    nlohmann::json body = nlohmann::json::object();

    std::string serialize() const;
    // Nullopt for anything that is not such an object: invalid JSON, nesting deeper than kMaxDepth,
    // a missing or empty kind, a wrong type. Never throws.
    static std::optional<Packet> parse(std::string_view text);

    static constexpr int kMaxDepth = 8;
    static constexpr std::size_t kMaxKindLength = 32;
};

} // namespace platform::net
