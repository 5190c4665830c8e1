/*
 * Puts the matching built-in part list into the holder; any other link leaves the holder
 * untouched.
 */
#include "mascot/QW_LoaderPlus.h"

#include "mascot/PartList.h"

namespace mascot {

QW_LoaderPlus::QW_LoaderPlus(LoaderHolder& holder, const std::string& link) {
    if (auto text = PartList::builtIn(link))
        holder.Xml = std::move(*text);
}

} // namespace mascot
