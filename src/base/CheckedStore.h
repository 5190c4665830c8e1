#pragma once

#include "base/EntryRule.h"
#include "platform/LocalStore.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class StoreFolder;
}

namespace base {

// A local store of a fixed layout: opened by name, reset to its defaults, and read entry by entry
// through the rules of its layout. The five stores of the app build on it.
class CheckedStore {
  public:
    CheckedStore(const platform::StoreFolder& folder, const std::string& name, std::vector<EntryRule> rules);
    virtual ~CheckedStore() = default;
    CheckedStore(const CheckedStore&) = delete;
    CheckedStore& operator=(const CheckedStore&) = delete;

    platform::LocalStore& store() { return *store_; }
    const platform::LocalStore& store() const { return *store_; }
    std::size_t expectedLength() const { return rules_.size(); }
    bool hasExpectedLength() const { return store_->exists() && store_->size() == rules_.size(); }

    // Entry i decoded by its rule; the default when the store is short, missing, or the value is bad.
    nlohmann::json entry(std::size_t i) const;
    int intEntry(std::size_t i) const;
    bool boolEntry(std::size_t i) const;
    std::string textEntry(std::size_t i) const;

  protected:
    // Clears the store, sets the list of defaults and writes it out.
    void resetToDefaults();
    nlohmann::json defaults() const;
    const std::vector<EntryRule>& rules() const { return rules_; }

  private:
    std::unique_ptr<platform::LocalStore> store_;
    std::vector<EntryRule> rules_;
};

} // namespace base
