#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform::net {

// An object of the service's database: where it lives (table and key) and its content, read and
// written as a JSON map. Saving sends the whole content back to the same place.
struct DatabaseObject {
    std::string table;
    std::string key;
    nlohmann::json data = nlohmann::json::object();
};

} // namespace platform::net
