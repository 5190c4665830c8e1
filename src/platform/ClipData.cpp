/*
 * Turns the bytes of a packed clip into a ClipData and later hands out the PNG bytes of single
 * pages. Both parse and loadFile go through parseBytes, which walks the fixed prefix and the pages
 * by byte offset before it reads the JSON header, because cells are checked against page sizes. A
 * clip parsed from memory carries its page bytes; one from a file carries the path plus each
 * page's offset and size, and pagePng opens the file again on each call. A failed check returns
 * nullptr, so a half-filled clip never gets out.
 */
#include "platform/ClipData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace platform {

namespace {

// Lowest byte first, whatever the host's byte order or the pointer's alignment: 01 02 00 00 gives
// 513. Each byte is widened before its shift, since a top byte of 0x80 or more would not fit the
// int it promotes to. The caller makes sure four bytes are there.
std::uint32_t readU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// PNG stores its numbers highest byte first, unlike the clip format around it: 00 00 01 00 gives
// 256.
std::uint32_t readU32BigEndian(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// A whole number in [lo, hi] stored as a JSON number.
bool readInt(const nlohmann::json& obj, const char* key, int lo, int hi, int& out) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number())
        return false;
    // Read as a double so that 3.0 passes as 3 while 3.5 fails, and so that the range is checked
    // before the cast, which is undefined for values an int cannot hold.
    double v = it->get<double>();
    if (!std::isfinite(v) || v != std::floor(v) || v < lo || v > hi)
        return false;
    out = static_cast<int>(v);
    return true;
}

// Like readInt, but fractions pass. The output is written only on success, so a field's default
// survives a failed read.
bool readNumber(const nlohmann::json& obj, const char* key, double lo, double hi, double& out) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number())
        return false;
    double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// Optional text field: absent is empty, anything but a string is a fault.
bool readText(const nlohmann::json& obj, const char* key, std::string& out) {
    auto it = obj.find(key);
    // JSON null counts as absent, and the output keeps what it held.
    if (it == obj.end() || it->is_null())
        return true;
    if (!it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

// Small enough that sums such as x + w stay within an int: at most 65536.
constexpr int kMaxSide = 1 << 15;

// The size given by a PNG's header (its IHDR chunk must come first); false when the bytes are no PNG.
bool pngSize(const std::uint8_t* png, std::uint64_t len, std::uint32_t& w, std::uint32_t& h) {
    static const std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the signature (8), the chunk's length and type (4 each), and width and height
    // (4 each). The length test must come first, as the later ones read up to that point.
    if (len < 24 || !std::equal(kSig, kSig + 8, png) || png[12] != 'I' || png[13] != 'H' || png[14] != 'D' ||
        png[15] != 'R')
        return false;
    w = readU32BigEndian(png + 16);
    h = readU32BigEndian(png + 20);
    return true;
}

} // namespace

const ClipFrame* ClipData::frame(int number) const {
    if (number < 1 || number > totalFrames())
        return nullptr;
    return &frames_[static_cast<std::size_t>(number - 1)];
}

std::shared_ptr<const ClipData> ClipData::parse(const std::uint8_t* bytes, std::size_t size) {
    return parseBytes(bytes, size, true);
}

std::shared_ptr<ClipData> ClipData::parseBytes(const std::uint8_t* bytes, std::size_t size, bool keepPages) {
    // The shortest prefix: magic, version and header length, then four bytes holding the page
    // count or, in version 1, the page's length.
    if (!bytes || size < 16)
        return nullptr;
    if (bytes[0] != 'V' || bytes[1] != 'C' || bytes[2] != 'L' || bytes[3] != 'P')
        return nullptr;
    const std::uint32_t version = readU32(bytes + 4);
    if (version != 1 && version != kVersion)
        return nullptr;
    // Held in 64 bits so the sums below cannot wrap. Passing this check also guarantees the four
    // bytes after the header, which the page count is read from.
    std::uint64_t headerLen = readU32(bytes + 8);
    if (headerLen > kMaxHeader || 12 + headerLen + 4 > size)
        return nullptr;
    std::uint64_t at = 12 + headerLen;
    // Version 1 has no count field: its one page's length follows the header directly, so the same
    // loop reads both versions.
    std::uint64_t count = 1;
    if (version != 1) {
        count = readU32(bytes + at);
        at += 4;
        if (count == 0 || count > kMaxPages)
            return nullptr;
    }
    std::vector<ClipAtlasPage> pages;
    std::uint64_t total = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (at + 4 > size)
            return nullptr;
        std::uint64_t len = readU32(bytes + at);
        at += 4;
        // The atlas limit holds for all pages together, not for each one.
        total += len;
        if (total > kMaxAtlas || at + len > size)
            return nullptr;
        // Each page must be a PNG; its size comes from the IHDR chunk, which must come first.
        const std::uint8_t* png = bytes + at;
        std::uint32_t pw = 0, ph = 0;
        if (!pngSize(png, len, pw, ph) || pw == 0 || ph == 0 || pw > kMaxSide || ph > kMaxSide)
            return nullptr;
        ClipAtlasPage page;
        page.width = static_cast<int>(pw);
        page.height = static_cast<int>(ph);
        if (keepPages)
            page.png.assign(png, png + len);
        // Counted from the start of the buffer. As loadFile passes the whole file, pagePng can
        // seek to the same number.
        page.offset = at;
        page.size = static_cast<std::uint32_t>(len);
        pages.push_back(std::move(page));
        at += len;
    }
    // The last page must end exactly at the end of the input; trailing bytes are a fault.
    if (at != size)
        return nullptr;

    // The last two arguments mean no callback and no exceptions: malformed JSON comes back as a
    // discarded value.
    nlohmann::json head = nlohmann::json::parse(bytes + 12, bytes + 12 + headerLen, nullptr, false);
    if (head.is_discarded() || !head.is_object())
        return nullptr;

    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<ClipData> d(new ClipData());
    if (!readText(head, "name", d->name_) || !readInt(head, "width", 0, kMaxSide, d->width_) ||
        !readInt(head, "height", 0, kMaxSide, d->height_))
        return nullptr;
    // A missing fps keeps the default of 24, but a null one is present and fails as no number.
    if (head.contains("fps") && !readNumber(head, "fps", 0.01, 1000.0, d->fps_))
        return nullptr;
    auto frames = head.find("frames");
    if (frames == head.end() || !frames->is_array() || frames->empty())
        return nullptr;
    d->frames_.reserve(frames->size());
    for (const auto& f : *frames) {
        if (!f.is_object())
            return nullptr;
        ClipFrame frame;
        auto cells = f.find("cells");
        if (cells != f.end() && !cells->is_null()) {
            if (!cells->is_array())
                return nullptr;
            for (const auto& c : *cells) {
                if (!c.is_object())
                    return nullptr;
                ClipCell cell;
                // A cell without a page lies on page 0. The upper bound keeps the lookup in pages
                // below within range.
                if (c.contains("page") &&
                    !readInt(c, "page", 0, static_cast<int>(pages.size()) - 1, cell.page))
                    return nullptr;
                if (!readInt(c, "x", 0, kMaxSide, cell.x) || !readInt(c, "y", 0, kMaxSide, cell.y) ||
                    !readInt(c, "w", 1, kMaxSide, cell.w) || !readInt(c, "h", 1, kMaxSide, cell.h) ||
                    !readNumber(c, "dx", -1e6, 1e6, cell.dx) || !readNumber(c, "dy", -1e6, 1e6, cell.dy))
                    return nullptr;
                const ClipAtlasPage& page = pages[static_cast<std::size_t>(cell.page)];
                // The edge itself is allowed: on a page 100 wide, x 90 with w 10 passes and w 11
                // fails.
                if (cell.x + cell.w > page.width || cell.y + cell.h > page.height)
                    return nullptr;
                frame.cells.push_back(cell);
            }
        }
        auto loop = f.find("loop");
        if (loop != f.end() && !loop->is_null()) {
            if (!loop->is_boolean())
                return nullptr;
            frame.loop = loop->get<bool>();
        }
        if (!readText(f, "sound", frame.sound) || !readText(f, "bubble", frame.bubble))
            return nullptr;
        d->frames_.push_back(std::move(frame));
    }
    d->pages_ = std::move(pages);
    return d;
}

std::shared_ptr<const ClipData> ClipData::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    in.seekg(0, std::ios::end);
    std::streamoff len = in.tellg();
    // Checked before the buffer is allocated. A failed tellg gives -1, which the first test
    // catches.
    if (len < 0 || static_cast<std::uint64_t>(len) > 16u + kMaxHeader + kMaxAtlas)
        return nullptr;
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(len));
    if (len > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), len))
        return nullptr;
    std::shared_ptr<ClipData> d = parseBytes(bytes.data(), bytes.size(), false);
    // A non-empty path tells pagePng to read from the file. It is kept as given, so a relative one
    // is resolved against the working directory at each read.
    if (d)
        d->path_ = path;
    return d;
}

std::vector<std::uint8_t> ClipData::pagePng(int page) const {
    if (page < 0 || page >= pageCount())
        return {};
    const ClipAtlasPage& p = pages_[static_cast<std::size_t>(page)];
    if (path_.empty())
        return p.png;
    // The size noted at parse time; if the file has since become too short, the read fails and the
    // result is empty.
    std::vector<std::uint8_t> out(p.size);
    std::ifstream in(path_, std::ios::binary);
    if (!in || !in.seekg(static_cast<std::streamoff>(p.offset)) ||
        !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size())))
        return {};
    // The same picture as when the file was parsed: a PNG whose header gives the page's size.
    std::uint32_t w = 0, h = 0;
    if (!pngSize(out.data(), out.size(), w, h) || w != static_cast<std::uint32_t>(p.width) ||
        h != static_cast<std::uint32_t>(p.height))
        return {};
    return out;
}

} // namespace platform
