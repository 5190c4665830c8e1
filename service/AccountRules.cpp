/*
 * Tests account input against fixed rules, keeping no state and touching no storage. Names and
 * passwords go through a chain of checks that stops at the first broken rule and returns its text,
 * so the order of the checks decides which reason the user sees. The e-mail check answers only yes
 * or no.
 */
#include "service/AccountRules.h"

#include <array>

#include "platform/net/EmailRule.h"

namespace service {

namespace {
constexpr std::array<const char*, 11> kReserved = {
    "Server",          "Zumbel Clown",  "Zumbel Indian",  "Zumbel Cowboy", "Zumbel Singer", "Zumbel Pirate",
    "Zumbel Handyman", "Zumbel Sailor", "Zumbel Fireman", "Zumbel King",   "Zumbel Genius"};

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isNameChar(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == ' ' || c == '_';
}
} // namespace

bool AccountRules::isReserved(const std::string& name) {
    for (const char* r : kReserved)
        if (name == r)
            return true;
    return false;
}

std::string AccountRules::checkName(const std::string& name) {
    // These texts would pass the length and character checks below, so only this exact comparison
    // stops them.
    if (name == "null" || name == "Insert name" || name == "Message" || isReserved(name))
        return "this name is reserved";
    if (name.size() < 4 || name.size() > kMaxNameLength)
        return "a name has 4 to 20 characters";
    for (const char c : name)
        if (!isNameChar(c))
            return "a name uses only A-Z, a-z, 0-9, space and _";
    // The length check above guarantees at least four characters, so front() has one to read.
    // "1abc" gets this far and is refused here.
    if (!isLetter(name.front()))
        return "a name starts with a letter";
    return {};
}

std::string AccountRules::checkPassword(const std::string& password) {
    if (password.size() < kMinPasswordLength)
        return "a password has at least 4 characters";
    if (password.size() > kMaxPasswordLength)
        return "the password is too long";
    return {};
}

bool AccountRules::emailAcceptable(const std::string& email) {
    const auto n = static_cast<long>(email.size());
    if (n > static_cast<long>(kMaxEmailLength))
        return false;
    for (const char c : email)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f)
            return false;
    return platform::net::emailRuleHolds(email);
}

} // namespace service
