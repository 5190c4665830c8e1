/*
 * Reads a part list by plain text search and also generates two built-in lists in the same format.
 * parse cuts out the Store text, then walks its Item elements one after another, taking a name and
 * a link from each. Values are trimmed and limited before they enter the result. The generated
 * text has to keep the exact tag spelling that the search expects.
 */
#include "mascot/PartList.h"

#include <array>

namespace mascot {

namespace {

// The text between <tag> and </tag> starting the search at from, within [from, end); nullopt if absent.
std::optional<std::string> element(const std::string& s, const std::string& tag, std::size_t from,
                                   std::size_t end, std::size_t* after = nullptr) {
    // Tags match only in this exact form, so one with attributes or inner spaces is not found. The
    // first closing tag ends the element, so an element nested in another of the same name would
    // cut it short.
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    const std::size_t a = s.find(open, from);
    if (a == std::string::npos || a >= end)
        return std::nullopt;
    const std::size_t b = s.find(close, a + open.size());
    // The closing tag must also fit before end. For "<Name>Cap</Name>" searched from 0, b is 9,
    // the text is the 3 characters from 6, and after becomes 16.
    if (b == std::string::npos || b + close.size() > end)
        return std::nullopt;
    if (after)
        *after = b + close.size();
    return s.substr(a + open.size(), b - a - open.size());
}

std::string trim(const std::string& t) {
    const auto first = t.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = t.find_last_not_of(" \t\r\n");
    return t.substr(first, last - first + 1);
}

// Accepts relative paths only: a leading slash or backslash, a "..", or a colon, as in a drive or
// a URL scheme, rejects the link.
bool safeLink(const std::string& link) {
    if (link.empty() || link.size() > PartList::kMaxText || link.front() == '/' || link.front() == '\\')
        return false;
    if (link.find("..") != std::string::npos || link.find(':') != std::string::npos)
        return false;
    // Reading the bytes as unsigned keeps those from 0x80 up, as in UTF-8 letters, from turning
    // negative and counting as control characters.
    for (unsigned char c : link)
        if (c < 0x20)
            return false;
    return true;
}

// Nine parts have fixed art, while mouth, cap and hand vary by figure. The order is the same as in
// the poses of AnimationPlayer, from Head to Hand.
std::string listText(const char* mouth, const char* cap, const char* hand) {
    const std::array<std::pair<const char*, const char*>, 12> parts{{{"Head", "HeadAll"},
                                                                     {"Eyes", "EyeAll"},
                                                                     {"Eyelids", "EyelidsAll"},
                                                                     {"Eyebrows", "EyebrowsAll"},
                                                                     {"Mouth", mouth},
                                                                     {"Nose", "NoseAll"},
                                                                     {"Sideburns", "SideburnsAll"},
                                                                     {"Decoration", "DecorationAll"},
                                                                     {"Glasses", "GlassesAll"},
                                                                     {"Whiskers", "WhiskersAll"},
                                                                     {"Cap", cap},
                                                                     {"Hand", hand}}};
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Store>\n";
    for (const auto& [name, base] : parts) {
        out += "  <Item>\n    <Name>";
        out += name;
        out += "</Name>\n    <Link>Documents/Parts/";
        out += base;
        out += ".vclip</Link>\n  </Item>\n";
    }
    out += "  <End>End</End>\n</Store>\n";
    return out;
}

} // namespace

// Without a complete Store element the result is nullopt; a Store with no items gives an empty
// list, so callers can tell the two apart.
std::optional<std::vector<PartListItem>> PartList::parse(const std::string& xml) {
    std::size_t storeEnd = 0;
    const auto store = element(xml, "Store", 0, xml.size(), &storeEnd);
    if (!store)
        return std::nullopt;
    const std::string& s = *store;
    std::vector<PartListItem> items;
    std::size_t pos = 0;
    // The limit bounds the result however long the text is; items beyond it are ignored.
    while (items.size() < kMaxItems) {
        std::size_t after = 0;
        const auto item = element(s, "Item", pos, s.size(), &after);
        if (!item)
            break;
        PartListItem it;
        if (auto name = element(*item, "Name", 0, item->size()))
            it.name = trim(*name).substr(0, kMaxText);
        // An overlong name is shortened, but a link that fails the check is dropped whole. The
        // item is still added, so the items after it keep their positions.
        if (auto link = element(*item, "Link", 0, item->size())) {
            const std::string l = trim(*link);
            if (safeLink(l))
                it.link = l;
        }
        items.push_back(std::move(it));
        // Continuing behind the closing tag moves the search forward each round, so the same item
        // is not read twice.
        pos = after;
    }
    return items;
}

// The link must match exactly; another one gives nullopt.
std::optional<std::string> PartList::builtIn(const std::string& link) {
    if (link == "Xml/ZumbelPC.xml")
        return listText("MouthSrbija", "CapZumbel", "HandsZumbel");
    if (link == "Xml/ZumbelPlayer.xml")
        return listText("MouthPlayer", "CapPlayer", "HandsPlayer");
    return std::nullopt;
}

} // namespace mascot
