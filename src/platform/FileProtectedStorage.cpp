/*
 * Keeps each secret in a file of its own under one folder. Reading, writing and deleting all take
 * their path from fileFor, where an empty path means the key is refused, so they stop before
 * touching the disk.
 */
#include "platform/FileProtectedStorage.h"

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {
constexpr std::size_t kMaxSecretBytes = 4096;
} // namespace

FileProtectedStorage::FileProtectedStorage(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::filesystem::path FileProtectedStorage::fileFor(std::string_view key) const {
    if (dir_.empty() || !DataFolder::isSafeName(key))
        return {};
    std::string name(key);
    name += ".secret";
    return dir_ / name;
}

std::optional<std::string> FileProtectedStorage::get(std::string_view key) {
    const auto file = fileFor(key);
    if (file.empty())
        return std::nullopt;
    struct stat st {};
    // lstat does not follow a symbolic link, so a link fails the regular-file test whatever it
    // points to.
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return std::nullopt;
    // Mode 0644 & 077 leaves 044, so the file is narrowed first; 0600 leaves 0 and skips the
    // chmod.
    if ((st.st_mode & 077) != 0 && ::chmod(file.c_str(), 0600) != 0)
        return std::nullopt; // cannot make it private again: do not trust it
    return AtomicFile::read(file, kMaxSecretBytes);
}

bool FileProtectedStorage::set(std::string_view key, std::string_view secret) {
    const auto file = fileFor(key);
    if (file.empty() || secret.size() > kMaxSecretBytes || !DataFolder::ensure(dir_))
        return false;
    return AtomicFile::write(file, secret, 0600);
}

bool FileProtectedStorage::clear(std::string_view key) {
    const auto file = fileFor(key);
    if (file.empty())
        return false;
    // A file that is already gone counts as cleared.
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}

} // namespace platform
