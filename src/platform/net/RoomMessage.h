#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::net {

// A value of a room message: a text or a 32-bit signed integer.
using MessageValue = std::variant<std::string, std::int32_t>;

// A room message: a type and values read by index. Reading is forgiving in the way the game reads
// messages: an integer read of a text parses its leading number and cuts a fraction toward zero
// (anything else reads 0), a text read of an integer gives its decimal form, and an index past the end
// reads as the empty text or 0.
class RoomMessage {
  public:
    static constexpr std::size_t kMaxValues = 64;
    static constexpr std::size_t kMaxTypeLength = 32;

    RoomMessage() = default;
    RoomMessage(std::string type, std::vector<MessageValue> values)
        : type_(std::move(type)), values_(std::move(values)) {}

    const std::string& type() const { return type_; }
    const std::vector<MessageValue>& values() const { return values_; }
    std::size_t size() const { return values_.size(); }

    std::string getString(std::size_t index) const;
    std::int32_t getInt(std::size_t index) const;
    bool isInt(std::size_t index) const { return index < values_.size() && values_[index].index() == 1; }
    bool isString(std::size_t index) const { return index < values_.size() && values_[index].index() == 0; }

    void add(MessageValue v) { values_.push_back(std::move(v)); }
    void prepend(MessageValue v) { values_.insert(values_.begin(), std::move(v)); }

    // {"t": type, "v": [values]}.
    nlohmann::json toJson() const;
    // Nullopt unless the type is a non-empty text within kMaxTypeLength and every value is a text or an
    // integer within 32 bits, at most kMaxValues of them.
    static std::optional<RoomMessage> fromJson(const nlohmann::json& j);

    // The game's reading of a text as an integer (see above).
    static std::int32_t textToInt(const std::string& text);

  private:
    std::string type_;
    std::vector<MessageValue> values_;
};

} // namespace platform::net
