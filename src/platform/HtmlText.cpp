/*
 * Turns a small HTML-like markup into styled text runs in one left-to-right pass, and escapes
 * plain text so that it survives that pass. The parser keeps a stack of open tags, each with the
 * complete style in force inside it, and a buffer of text not yet emitted. The buffer goes out
 * under the top style before a tag changes the stack. RunBuilder joins neighbouring pieces of
 * equal style and drops one final line break. Entities are decoded straight into the buffer, and
 * those that cannot be decoded stay as typed.
 */
#include "platform/HtmlText.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>

namespace platform {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative values, which UTF-8 bytes give
    // where char is signed.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct Tag {
    std::string name; // lower case
    bool closing = false;
    bool selfClosing = false;
    std::map<std::string, std::string> attrs; // names lower case
};

// Parses the inside of <...>.
Tag parseTag(std::string_view body) {
    // The body was cut at the first '>', so a '>' inside a quoted value has already ended the tag.
    Tag t;
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
    };
    skipSpace();
    if (i < body.size() && body[i] == '/') {
        t.closing = true;
        ++i;
    }
    // The name stops at a slash as well as at space, so "br/" gives the name br and the slash
    // marks it self-closing below.
    std::size_t start = i;
    while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/')
        ++i;
    t.name = lower(body.substr(start, i - start));
    while (i < body.size()) {
        skipSpace();
        if (i >= body.size())
            break;
        if (body[i] == '/') {
            t.selfClosing = true;
            ++i;
            continue;
        }
        start = i;
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i])) &&
               body[i] != '/')
            ++i;
        std::string key = lower(body.substr(start, i - start));
        skipSpace();
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                char q = body[i++];
                start = i;
                // A quote that is never closed takes the rest of the body as the value.
                while (i < body.size() && body[i] != q)
                    ++i;
                value = std::string(body.substr(start, i - start));
                if (i < body.size())
                    ++i;
            } else {
                // An unquoted value ends only at space, so a slash belongs to it: in size=12/ the
                // value is "12/" and the tag is not self-closing.
                start = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])))
                    ++i;
                value = std::string(body.substr(start, i - start));
            }
        }
        // Happens at a stray '=' with no name before it; the value read after it is dropped.
        if (key.empty()) {
            ++i;
            continue;
        }
        // A repeated attribute keeps its last value, and one without '=' is stored with an empty
        // value.
        t.attrs[key] = value;
    }
    return t;
}

// Takes six hex digits, bare or after '#' or 0x: "#FF8000" gives 16744448, while "#FFF" is refused
// for its length. Writes out only on success, so the font tag can pass the inherited colour and
// keep it when the value is bad.
bool parseColor(std::string_view v, std::uint32_t& out) {
    if (!v.empty() && v.front() == '#')
        v.remove_prefix(1);
    else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X'))
        v.remove_prefix(2);
    if (v.size() != 6)
        return false;
    std::uint32_t c = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), c, 16);
    // from_chars stops quietly at the first non-digit, so "12G456" would pass as 0x12 without the
    // end check.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size())
        return false;
    out = c;
    return true;
}

// Decodes an entity body (between & and ;); false when unknown.
bool decodeEntity(std::string_view name, std::string& out) {
    static const std::map<std::string, char32_t, std::less<>> kNamed = {
        {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}};
    if (!name.empty() && name[0] == '#') {
        std::string_view num = name.substr(1);
        int base = 10;
        if (!num.empty() && (num[0] == 'x' || num[0] == 'X')) {
            base = 16;
            num.remove_prefix(1);
        }
        std::uint32_t cp = 0;
        auto r = std::from_chars(num.data(), num.data() + num.size(), cp, base);
        // "#65" and "#x41" both give 'A'. Overflow shows up in r.ec; zero and values above the
        // Unicode range are refused, and the caller then keeps the ampersand as text.
        if (num.empty() || r.ec != std::errc() || r.ptr != num.data() + num.size() || cp == 0 ||
            cp > 0x10FFFF)
            return false;
        Utf8::append(out, cp);
        return true;
    }
    auto it = kNamed.find(lower(name));
    if (it == kNamed.end())
        return false;
    Utf8::append(out, it->second);
    return true;
}

// Accumulates runs, merging neighbours of the same style.
class RunBuilder {
  public:
    // Skipping empty text means no stored run is ever empty when added.
    void add(std::string_view text, const TextStyle& style) {
        if (text.empty())
            return;
        if (!runs_.empty() && runs_.back().style == style)
            runs_.back().text += text;
        else
            runs_.push_back({std::string(text), style});
    }
    bool empty() const { return runs_.empty(); }
    bool endsWithBreak() const {
        return !runs_.empty() && !runs_.back().text.empty() && runs_.back().text.back() == '\n';
    }
    std::vector<TextRun> finish() {
        // Only one break is dropped, so a closing p at the very end leaves no blank line but a
        // deliberate second break survives. The runs are moved out, so the builder is spent after
        // this call.
        if (endsWithBreak()) {
            runs_.back().text.pop_back();
            if (runs_.back().text.empty())
                runs_.pop_back();
        }
        return std::move(runs_);
    }

  private:
    std::vector<TextRun> runs_;
};

} // namespace

std::vector<TextRun> HtmlText::parse(std::string_view html, const TextStyle& base) {
    struct Open {
        std::string tag;
        TextStyle style;
    };
    // The bottom entry holds the base style and is never popped, because the closing loop stops
    // before index 0; stack.back() is therefore valid throughout.
    std::vector<Open> stack{{"", base}};
    RunBuilder out;
    std::string text;
    // Has to run before the stack changes, or the buffered text would take the style of the wrong
    // tag.
    auto flush = [&] {
        out.add(text, stack.back().style);
        text.clear();
    };

    std::size_t i = 0;
    while (i < html.size()) {
        char ch = html[i];
        if (ch == '<') {
            std::size_t end = html.find('>', i + 1);
            if (end == std::string_view::npos) {
                // With no '>' left, the rest of the input is literal text: "a < b" comes out
                // unchanged.
                text.append(html.substr(i));
                break;
            }
            Tag tag = parseTag(html.substr(i + 1, end - i - 1));
            i = end + 1;
            // Comments, declarations and empty tags vanish without a flush, so the text around
            // them stays in one piece.
            if (tag.name.empty() || tag.name[0] == '!' || tag.name[0] == '?')
                continue;
            flush();
            if (tag.closing) {
                // Close the innermost open tag of that name and everything opened inside it.
                for (std::size_t k = stack.size(); k-- > 1;) {
                    // With base, b, i and u on the stack, closing i finds k = 2 and leaves base
                    // and b. A closing tag without a match leaves the stack alone.
                    if (stack[k].tag == tag.name) {
                        stack.resize(k);
                        break;
                    }
                }
                // The break is added after the pop, so it carries the style outside the paragraph.
                if (tag.name == "p")
                    out.add("\n", stack.back().style);
                continue;
            }
            if (tag.name == "br") {
                out.add("\n", stack.back().style);
                continue;
            }
            TextStyle s = stack.back().style;
            if (tag.name == "b") {
                s.bold = true;
            } else if (tag.name == "i") {
                s.italic = true;
            } else if (tag.name == "u") {
                s.underline = true;
            } else if (tag.name == "font") {
                if (auto it = tag.attrs.find("color"); it != tag.attrs.end())
                    parseColor(it->second, s.color);
                if (auto it = tag.attrs.find("size"); it != tag.attrs.end()) {
                    // From an inherited 12, "+2" gives 14, "-2" gives 10 and "20" gives 20. Text
                    // that is not a number reads as 0, which the range check rejects, so the
                    // inherited size stays.
                    double v = std::atof(it->second.c_str());
                    bool relative = !it->second.empty() && (it->second[0] == '+' || it->second[0] == '-');
                    double size = relative ? s.size + v : v;
                    if (size >= 1.0 && size <= 200.0)
                        s.size = size;
                }
            } else if (tag.name == "p") {
                // Starts a new line only when earlier text has not ended one, so two paragraphs in
                // a row are parted by one break, not two.
                if (!out.empty() && !out.endsWithBreak())
                    out.add("\n", stack.back().style);
                if (auto it = tag.attrs.find("align"); it != tag.attrs.end()) {
                    std::string a = lower(it->second);
                    s.align = a == "center"  ? TextAlign::Center
                              : a == "right" ? TextAlign::Right
                                             : TextAlign::Left;
                }
            } else if (tag.name != "span" && tag.name != "textformat") {
                continue; // unknown: content stays, the tag is dropped
            }
            // A self-closing tag has no partner to pop it, so pushing its style would let it leak
            // over the text that follows.
            if (!tag.selfClosing)
                stack.push_back({tag.name, s});
        } else if (ch == '&') {
            std::size_t semi = html.find(';', i + 1);
            // Leaves at most nine characters between '&' and ';', enough for "#x10FFFF", so a lone
            // ampersand does not pair with a distant semicolon.
            if (semi != std::string_view::npos && semi - i <= 10 &&
                decodeEntity(html.substr(i + 1, semi - i - 1), text)) {
                i = semi + 1;
            } else {
                text += '&';
                ++i;
            }
        } else if (ch == '\r') {
            // Dropped so that a CR LF pair yields a single line break.
            ++i;
        } else {
            text += ch;
            ++i;
        }
    }
    flush();
    return out.finish();
}

std::string HtmlText::plainText(std::string_view html) {
    std::string out;
    // The style passed in has no effect here, since only the text of the runs is kept.
    for (const TextRun& r : parse(html, TextStyle{}))
        out += r.text;
    return out;
}

std::string HtmlText::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each character is mapped once and the output is not scanned again, so the ampersands of the
    // replacements are not escaped a second time. parse() turns all five forms back into their
    // characters.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace platform
