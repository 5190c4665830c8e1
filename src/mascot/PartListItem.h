#pragma once

#include <string>

namespace mascot {

// One entry of a figure's part list: the part's name and the path of its clip file.
struct PartListItem {
    std::string name;
    std::string link;
};

} // namespace mascot
