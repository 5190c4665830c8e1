#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// One named store of the app: a single JSON list kept under "Data" in <folder>/<name>.json. It is read
// when opened and reaches the disk only through flush(). A file that is missing, unreadable or not of
// that shape reads as a missing store, so callers simply reset it to their defaults.
class LocalStore {
  public:
    LocalStore(std::filesystem::path file, std::string name);

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

    // Missing: the store holds no "Data" list (never written, cleared, or its file was bad).
    bool isMissing() const { return !data_.is_array(); }
    bool exists() const { return data_.is_array(); }
    // The list, or null while the store is missing.
    const nlohmann::json& data() const { return data_; }
    std::size_t size() const { return data_.is_array() ? data_.size() : 0; }

    // Anything but a list makes the store missing.
    void setData(nlohmann::json data);
    // Changes one entry of the list in memory; false when the store is missing or index is out of range.
    bool setEntry(std::size_t index, nlohmann::json value);
    void clear() { data_ = nullptr; }

    // Writes the store out atomically; a missing store is written as an object without "Data".
    // Returns false on failure (the previous file then stays as it was); never throws.
    bool flush() noexcept;
    // Reads the file again, dropping unsaved changes.
    void reload();

  private:
    std::filesystem::path file_;
    std::string name_;
    nlohmann::json data_;
};

} // namespace platform
