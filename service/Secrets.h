#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace service {

// Password hashing (argon2id through libsodium), random tokens and their stored digests. Tokens are
// handed to clients once and kept only as a digest, so a copy of the database opens no session.
class Secrets {
  public:
    Secrets(unsigned long long opsLimit, std::size_t memLimit);

    // The argon2id string for a password; empty when hashing failed (out of memory).
    std::string hashPassword(const std::string& password) const;
    bool verifyPassword(const std::string& hash, const std::string& password) const;
    // 32 random bytes as 64 lower-case hex digits.
    static std::string randomToken();
    // The hex digest under which a token is stored.
    static std::string digest(const std::string& token);
    // A uniform random number in [0, bound).
    static std::uint32_t uniform(std::uint32_t bound);

  private:
    unsigned long long opsLimit_;
    std::size_t memLimit_;
};

} // namespace service
