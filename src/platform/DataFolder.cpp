/*
 * Chooses the folder for the app's own files, creates it on demand and checks names used inside
 * it. resolve creates nothing, so its result goes through ensure before anything is written there;
 * an empty path means no place was found, and ensure refuses it.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {
std::filesystem::path envPath(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return (v != nullptr && *v != '\0') ? std::filesystem::path(v) : std::filesystem::path();
}

std::filesystem::path homeFolder() {
    if (auto home = envPath("HOME"); !home.empty())
        return home;
    // No HOME (a service account, a stripped environment): ask the user database.
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    // A missing user entry also returns 0, with found left null. pw_dir points into buf, so the
    // path is copied out before buf goes.
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0')
        return std::filesystem::path(found->pw_dir);
    return {};
}
} // namespace

std::filesystem::path DataFolder::resolve() {
    if (auto dir = envPath("VORLIK_DATA_DIR"); !dir.empty())
        return dir;
    // The XDG rules ignore relative values.
    if (auto xdg = envPath("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute())
        return xdg / "vorlik";
    if (auto home = homeFolder(); !home.empty())
        return home / ".local" / "share" / "vorlik";
    return {};
}

bool DataFolder::ensure(const std::filesystem::path& dir) {
    if (dir.empty())
        return false;
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec))
        return true;
    // create_directories also returns false when the folder already exists, say because another
    // process just made it, so the second look decides.
    if (!std::filesystem::create_directories(dir, ec) && !std::filesystem::is_directory(dir, ec))
        return false;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
    return true;
}

bool DataFolder::isSafeName(std::string_view name) {
    if (name.empty() || name.size() > 64)
        return false;
    for (const char c : name) {
        // Plain ranges do not depend on the locale; dots and slashes fail.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!ok)
            return false;
    }
    return true;
}

} // namespace platform
