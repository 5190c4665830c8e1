// Clips described by data files in the source assets, so screens can add captions and counters without
// touching the generator: assets/captions.json and assets/numbers.json.
#include "CaptionButton.h"
#include "ClipBuilder.h"
#include "NumberClip.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace artgen {
namespace {

nlohmann::json readJson(const std::string& file) {
    const std::string path = std::string(VORLIK_SOURCE_ASSETS) + "/" + file;
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// name -> {"en": text, "sr": text, "w": width, "h": height, "style": button style, "fill": "rrggbb"}
void drawCaptions(const std::string& dir) {
    const auto data = readJson("captions.json");
    for (const auto& [name, c] : data.items()) {
        try {
            const std::string fill = c.value("fill", std::string("ffffff"));
            makeCaptionButton(dir, name, c.at("en").get<std::string>(), c.at("sr").get<std::string>(),
                              c.at("w").get<int>(), c.at("h").get<int>(),
                              c.value("style", std::string("blue")),
                              static_cast<std::uint32_t>(std::stoul(fill, nullptr, 16)));
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error("captions.json, " + name + ": " + e.what());
        }
    }
}

// name -> {"max": largest number, "style": number style, "emptyLast": bool}
void drawNumbers(const std::string& dir) {
    const auto data = readJson("numbers.json");
    for (const auto& [name, c] : data.items()) {
        try {
            makeNumberClip(dir, name, c.at("max").get<int>(), c.at("style").get<std::string>(),
                           c.value("emptyLast", false));
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error("numbers.json, " + name + ": " + e.what());
        }
    }
}

const Registrar captions("captions", drawCaptions);
const Registrar numbers("numbers", drawNumbers);

} // namespace
} // namespace artgen
