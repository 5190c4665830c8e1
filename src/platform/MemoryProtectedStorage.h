#pragma once

#include "platform/ProtectedStorage.h"

#include <map>
#include <string>

namespace platform {

// Secrets kept in memory only, for tests of the code that reads and writes the saved password.
class MemoryProtectedStorage : public ProtectedStorage {
  public:
    std::optional<std::string> get(std::string_view key) override {
        const auto it = secrets_.find(std::string(key));
        return it == secrets_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool set(std::string_view key, std::string_view secret) override {
        secrets_[std::string(key)] = std::string(secret);
        return true;
    }
    bool clear(std::string_view key) override {
        secrets_.erase(std::string(key));
        return true;
    }
    std::string_view kind() const override { return "memory"; }

  private:
    std::map<std::string, std::string> secrets_;
};

} // namespace platform
