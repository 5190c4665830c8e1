#include "platform/LocalStore.h"

#include "platform/AtomicFile.h"
#include "platform/BoundedJson.h"
#include "platform/DataFolder.h"

#include <utility>

namespace platform {

namespace {
// Stores are small flat lists; deeper nesting than this only comes from a damaged or hostile file and
// would make later recursive walks of the value dangerous.
constexpr int kMaxDepth = 32;

} // namespace

LocalStore::LocalStore(std::filesystem::path file, std::string name)
    : file_(std::move(file)), name_(std::move(name)) {
    reload();
}

void LocalStore::setData(nlohmann::json data) {
    if (data.is_array())
        data_ = std::move(data);
    else
        data_ = nullptr;
}

bool LocalStore::setEntry(std::size_t index, nlohmann::json value) {
    if (!data_.is_array() || index >= data_.size())
        return false;
    data_[index] = std::move(value);
    return true;
}

void LocalStore::reload() {
    data_ = nullptr;
    const auto text = AtomicFile::read(file_);
    if (!text)
        return;
    auto doc = parseBoundedJson(*text, kMaxDepth);
    if (!doc.is_object())
        return;
    const auto it = doc.find("Data");
    if (it != doc.end() && it->is_array())
        data_ = std::move(*it);
}

bool LocalStore::flush() noexcept {
    try {
        nlohmann::json doc = nlohmann::json::object();
        if (data_.is_array())
            doc["Data"] = data_;
        // Strings that are not valid UTF-8 are replaced rather than making the whole write fail.
        const std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        return DataFolder::ensure(file_.parent_path()) && AtomicFile::write(file_, text, 0600);
    } catch (...) {
        return false; // out of memory while building the text
    }
}

} // namespace platform
