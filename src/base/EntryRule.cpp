/*
 * Judges and converts single stored values. The factories set a kind and the limits it uses;
 * accepts tests a value against them, and decode returns an accepted value in the form the app
 * reads, or else the default. Both number kinds go through asInt, so the two steps agree on what
 * an integer is.
 */
#include "base/EntryRule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace base {

EntryRule EntryRule::range(int lo, int hi, int def) {
    EntryRule r(Kind::IntRange, def);
    r.lo_ = lo;
    r.hi_ = hi;
    return r;
}

EntryRule EntryRule::nonNegative(int def) {
    return range(0, std::numeric_limits<int>::max(), def);
}

EntryRule EntryRule::oneOf(std::vector<int> choices, int def) {
    EntryRule r(Kind::IntChoice, def);
    r.choices_ = std::move(choices);
    return r;
}

EntryRule EntryRule::boolean(bool def) {
    return EntryRule(Kind::Bool, def);
}

EntryRule EntryRule::text(std::string def, std::size_t maxLength) {
    EntryRule r(Kind::Text, std::move(def));
    r.maxLength_ = maxLength;
    return r;
}

// Integral numbers only: 3 and 3.0 are 3, 3.5, NaN, strings and Booleans are not numbers of an entry.
bool EntryRule::asInt(const nlohmann::json& value, long long& out) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto u = value.get<unsigned long long>();
            // Larger values do not fit the signed result and are refused rather than wrapped to a
            // negative number.
            if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
                return false;
            out = static_cast<long long>(u);
        } else {
            out = value.get<long long>();
        }
        return true;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The limit lies just below 2^53, about 9.007e15, up to which a double holds every integer
        // exactly; the cast that follows therefore neither rounds nor overflows.
        if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.0e15)
            return false;
        out = static_cast<long long>(d);
        return true;
    }
    return false;
}

bool EntryRule::accepts(const nlohmann::json& value) const {
    long long n = 0;
    switch (kind_) {
    case Kind::IntRange:
        return asInt(value, n) && n >= lo_ && n <= hi_;
    case Kind::IntChoice:
        return asInt(value, n) && std::find(choices_.begin(), choices_.end(), n) != choices_.end();
    case Kind::Bool:
        return value.is_boolean();
    case Kind::Text:
        // The length is counted in bytes, so a two-byte UTF-8 letter uses up two of maxLength_.
        return value.is_string() && value.get_ref<const std::string&>().size() <= maxLength_;
    }
    return false;
}

nlohmann::json EntryRule::decode(const nlohmann::json& value) const {
    if (!accepts(value))
        return default_;
    if (kind_ == Kind::IntRange || kind_ == Kind::IntChoice) {
        long long n = 0;
        asInt(value, n);
        // Nothing is lost in the cast, as accepted numbers are bounded by, or equal to, values
        // that came in as int. A stored 3.0 leaves here as the integer 3.
        return static_cast<int>(n);
    }
    return value;
}

} // namespace base
