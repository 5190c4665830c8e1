#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file access for the app's small files. A write either replaces the file completely or leaves
// the old one as it was, even if the app dies half way: readers never see a torn file.
class AtomicFile {
  public:
    // The file's bytes; nothing when it is missing, not a regular file, unreadable or above maxBytes.
    static std::optional<std::string> read(const std::filesystem::path& file,
                                           std::size_t maxBytes = 64 * 1024);
    // Writes <file>.tmp (created fresh with exactly the given permission bits), syncs it to disk, renames
    // it over file and syncs the folder. False on any failure, with the old file untouched.
    static bool write(const std::filesystem::path& file, std::string_view bytes, unsigned mode = 0644);
};

} // namespace platform
