#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace base {

// What one entry of a local store may hold, and its default. A stored value of the wrong type or outside
// its range decodes to the default, so nothing read from the device can index out of range.
class EntryRule {
  public:
    static EntryRule range(int lo, int hi, int def);
    static EntryRule nonNegative(int def = 0);
    static EntryRule oneOf(std::vector<int> choices, int def);
    static EntryRule boolean(bool def);
    static EntryRule text(std::string def, std::size_t maxLength = 256);

    const nlohmann::json& defaultValue() const { return default_; }
    bool accepts(const nlohmann::json& value) const;
    // The value as the app uses it (integral numbers as ints), or the default when it is not accepted.
    nlohmann::json decode(const nlohmann::json& value) const;

  private:
    enum class Kind { IntRange, IntChoice, Bool, Text };
    EntryRule(Kind kind, nlohmann::json def) : kind_(kind), default_(std::move(def)) {}
    static bool asInt(const nlohmann::json& value, long long& out);

    Kind kind_;
    nlohmann::json default_;
    long long lo_ = 0;
    long long hi_ = 0;
    std::vector<int> choices_;
    std::size_t maxLength_ = 0;
};

} // namespace base
