/*
 * Wraps libsodium for the service's credentials: slow salted argon2id strings for passwords, and
 * random hex tokens with a fast digest for storing them. The constructor must succeed before the
 * rest is used, since it initialises the library; the static members take no instance and rely on
 * that having happened.
 */
#include "service/Secrets.h"

#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace service {

Secrets::Secrets(unsigned long long opsLimit, std::size_t memLimit)
    : opsLimit_(std::max<unsigned long long>(opsLimit, crypto_pwhash_OPSLIMIT_MIN)),
      memLimit_(std::max<std::size_t>(memLimit, crypto_pwhash_MEMLIMIT_MIN)) {
    // A negative result is failure; 1 means the library was already initialised, so a second
    // instance is fine.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

std::string Secrets::hashPassword(const std::string& password) const {
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), opsLimit_, memLimit_,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return out;
}

bool Secrets::verifyPassword(const std::string& hash, const std::string& password) const {
    // An empty hash is what hashPassword returns on failure, so it matches no password.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Secrets::randomToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    sodium_memzero(bytes, sizeof bytes);
    return hex;
}

std::string Secrets::digest(const std::string& token) {
    unsigned char out[32];
    // Unkeyed and unsalted, so equal tokens give equal digests and a stored one can be found by
    // comparison.
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    char hex[sizeof out * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, out, sizeof out);
    return hex;
}

std::uint32_t Secrets::uniform(std::uint32_t bound) {
    // A bound of 6 yields 0 to 5; a bound of 0 yields 0.
    return bound == 0 ? 0 : randombytes_uniform(bound);
}

} // namespace service
