/*
 * Opens a store by name and reads it through a list of rules, where rule i governs entry i. The
 * typed readers go through entry, which settles missing and bad values before they look at the
 * type, and resetToDefaults rebuilds the whole list from the same rules.
 */
#include "base/CheckedStore.h"

#include "platform/StoreFolder.h"

namespace base {

CheckedStore::CheckedStore(const platform::StoreFolder& folder, const std::string& name,
                           std::vector<EntryRule> rules)
    : store_(folder.open(name)), rules_(std::move(rules)) {
    // Only a name that is not letters and digits fails to open; keep a store that never reaches a file.
    if (!store_)
        store_ = std::make_unique<platform::LocalStore>(std::filesystem::path{}, name);
}

nlohmann::json CheckedStore::entry(std::size_t i) const {
    // Past the layout there is no rule and so no default; the null returned here becomes 0, false
    // or an empty text in the typed readers.
    if (i >= rules_.size())
        return nullptr;
    if (!store_->exists() || i >= store_->size())
        return rules_[i].defaultValue();
    return rules_[i].decode(store_->data()[i]);
}

int CheckedStore::intEntry(std::size_t i) const {
    const auto v = entry(i);
    return v.is_number_integer() ? v.get<int>() : 0;
}

bool CheckedStore::boolEntry(std::size_t i) const {
    const auto v = entry(i);
    return v.is_boolean() && v.get<bool>();
}

std::string CheckedStore::textEntry(std::size_t i) const {
    const auto v = entry(i);
    return v.is_string() ? v.get<std::string>() : std::string();
}

nlohmann::json CheckedStore::defaults() const {
    auto list = nlohmann::json::array();
    for (const auto& r : rules_)
        list.push_back(r.defaultValue());
    return list;
}

void CheckedStore::resetToDefaults() {
    store_->clear();
    store_->setData(defaults());
    store_->flush();
}

} // namespace base
