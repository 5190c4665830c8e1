#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Where the app keeps its own files on this device, and the naming rule for files it creates there.
class DataFolder {
  public:
    // VORLIK_DATA_DIR when set, else $XDG_DATA_HOME/vorlik (absolute paths only), else
    // ~/.local/share/vorlik; empty when no home folder can be found.
    static std::filesystem::path resolve();
    // Creates the folder (and its parents) private to the user when it does not exist yet.
    static bool ensure(const std::filesystem::path& dir);
    // Names of stores and secrets: 1 to 64 ASCII letters and digits, so a name can never leave the folder.
    static bool isSafeName(std::string_view name);
};

} // namespace platform
