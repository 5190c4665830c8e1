/*
 * Chooses a loader from the link's ending: "Xml/ZumbelPC.xml" yields "xml", while a link without a
 * dot yields an empty type and loads nothing.
 */
#include "mascot/QW_LoaderUniversal.h"

#include "mascot/QW_LoaderPlus.h"

namespace mascot {

QW_LoaderUniversal::QW_LoaderUniversal(LoaderHolder& holder, const std::string& link) {
    const std::size_t dot = link.rfind('.');
    const std::string type = dot == std::string::npos ? std::string() : link.substr(dot + 1);
    if (type == "xml")
        QW_LoaderPlus plus(holder, link);
}

} // namespace mascot
