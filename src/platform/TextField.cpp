/*
 * Keeps a text box's source, either plain text or markup, and derives styled runs from it, then
 * lines from the runs. Setters that alter text or style end in rebuild, which remakes the runs and
 * calls changed to raise the counters. Lines are laid out lazily, on the first request after such
 * a change. Typing and backspace edit a copy and pass it to setText, so they take the same path
 * and leave the field in plain mode.
 */
#include "platform/TextField.h"

#include "platform/HashMix.h"
#include "platform/HtmlText.h"
#include "platform/TextLayout.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace platform {

TextField::TextField() : DisplayObject(Kind::TextField) {
    rebuild();
}

// content_ tells lines() to lay out again, while version_ feeds contentHash. Scrolling raises only
// version_, so it changes the hash but keeps the laid-out lines.
void TextField::changed() {
    ++version_;
    ++content_;
    markChanged();
}

void TextField::rebuild() {
    // In markup mode html_ is the source and text_ is derived from it; in plain mode text_ is the
    // source.
    if (isHtml_) {
        runs_ = HtmlText::parse(html_, style_);
        text_.clear();
        for (const TextRun& r : runs_)
            text_ += r.text;
    } else {
        runs_.clear();
        if (!text_.empty())
            runs_.push_back({text_, style_});
    }
    // Masking replaces only the runs, so text_ keeps the real characters for editing: "abc" shows
    // as "***" in the default style.
    if (masked_) {
        std::string stars(Utf8::count(text_), '*');
        runs_.clear();
        if (!stars.empty())
            runs_.push_back({stars, style_});
    }
    changed();
}

void TextField::setText(std::string text) {
    // Equal text in markup mode still goes on, because the markup's styling has to be dropped.
    if (!isHtml_ && text == text_)
        return;
    isHtml_ = false;
    text_ = std::move(text);
    html_ = HtmlText::escape(text_);
    rebuild();
}

void TextField::setHtmlText(std::string html) {
    if (isHtml_ && html == html_)
        return;
    isHtml_ = true;
    html_ = std::move(html);
    rebuild();
}

void TextField::setDefaultStyle(const TextStyle& s) {
    if (s == style_)
        return;
    style_ = s;
    rebuild();
}

void TextField::setFontSize(double size) {
    TextStyle s = style_;
    s.size = std::clamp(size, 1.0, 200.0);
    setDefaultStyle(s);
}

void TextField::setColor(std::uint32_t rgb) {
    TextStyle s = style_;
    // Keeps the low 24 bits: 0xFF112233 becomes 0x112233.
    s.color = rgb & 0xFFFFFFu;
    setDefaultStyle(s);
}

void TextField::setBold(bool bold) {
    TextStyle s = style_;
    s.bold = bold;
    setDefaultStyle(s);
}

void TextField::setAlign(TextAlign align) {
    TextStyle s = style_;
    s.align = align;
    setDefaultStyle(s);
}

void TextField::setSize(double w, double h) {
    boxW_ = std::max(0.0, w);
    boxH_ = std::max(0.0, h);
    changed();
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    changed();
}

void TextField::setMasked(bool v) {
    if (v == masked_)
        return;
    masked_ = v;
    rebuild();
}

bool TextField::allows(char32_t c) const {
    // Control characters are refused whatever restrict_ says, so a line break cannot be typed,
    // though setText accepts one.
    if (c < 0x20 || c == 0x7F)
        return false;
    if (restrict_.empty())
        return true;
    // Ranges and single characters; "^" switches between allowing and refusing what follows, "\"
    // escapes. The last item that matches decides.
    std::size_t pos = 0;
    bool including = true;
    // A leading "^" starts from everything allowed. With "^a-c", 'd' matches nothing and stays
    // allowed, while 'b' is refused; with "A-Z^Q", 'Q' is first allowed, then refused by the later
    // item.
    bool result = restrict_[0] == '^';
    auto read = [&](bool& escaped) -> char32_t {
        escaped = false;
        // A lone backslash at the very end escapes nothing and is read as itself.
        if (restrict_[pos] == '\\' && pos + 1 < restrict_.size()) {
            ++pos;
            escaped = true;
        }
        return Utf8::next(restrict_, pos);
    };
    while (pos < restrict_.size()) {
        bool escaped = false;
        char32_t lo = read(escaped);
        if (!escaped && lo == U'^') {
            including = !including;
            continue;
        }
        char32_t hi = lo;
        // A "-" that ends the string is not a range, so it is read next as a plain character.
        if (pos + 1 < restrict_.size() && restrict_[pos] == '-') {
            ++pos;
            hi = read(escaped);
        }
        if (c >= lo && c <= hi)
            result = including;
    }
    return result;
}

void TextField::typeText(const std::string& utf8) {
    std::string next = text_;
    std::size_t count = Utf8::count(next);
    bool any = false;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = Utf8::next(utf8, pos);
        if (!allows(c))
            continue;
        // Zero or less means no limit. Refused characters use up no room: with a limit of 5,
        // typing "defg" after "abc" gives "abcde".
        if (maxChars_ > 0 && count >= static_cast<std::size_t>(maxChars_))
            break;
        Utf8::append(next, c);
        ++count;
        any = true;
    }
    if (!any)
        return;
    setText(std::move(next));
    // Runs once per call, after the text is in place. setText itself does not call it, so a
    // handler may correct the text without recursing.
    if (onChange)
        onChange();
}

void TextField::backspace() {
    if (text_.empty())
        return;
    std::string next = text_;
    Utf8::popBack(next);
    setText(std::move(next));
    if (onChange)
        onChange();
}

void TextField::pressEnter() {
    if (onEnter)
        onEnter();
}

std::string TextField::displayText() const {
    std::string out;
    for (const TextRun& r : runs_)
        out += r.text;
    return out;
}

const std::vector<TextLine>& TextField::lines(TextMetrics& metrics) {
    // The metrics object is part of the cache key, as another one may measure the same runs
    // differently. The returned reference shows new contents after a later layout.
    if (layoutContent_ != content_ || layoutMetrics_ != &metrics) {
        lines_ = TextLayout::layout(runs_, boxW_ - 2 * kGutter, wordWrap_, metrics);
        layoutContent_ = content_;
        layoutMetrics_ = &metrics;
    }
    return lines_;
}

// Counts from the last line upwards how many fit, then gives the first line of that final page.
// Ten lines of height 20 in a room of 100 show 5, so the result is 10 - 5 + 1 = 6.
int TextField::maxScrollV(TextMetrics& metrics) {
    const auto& ls = lines(metrics);
    double room = boxH_ - 2 * kGutter;
    double used = 0.0;
    int shown = 0;
    for (auto it = ls.rbegin(); it != ls.rend(); ++it) {
        // The last line counts even if taller than the room, so the result never passes the line
        // count when there are lines.
        if (shown > 0 && used + it->height > room)
            break;
        used += it->height;
        ++shown;
    }
    return std::max(1, static_cast<int>(ls.size()) - shown + 1);
}

void TextField::setScrollV(int line) {
    // Lines count from 1; no upper limit is applied here.
    line = std::max(1, line);
    if (line != scrollV_) {
        scrollV_ = line;
        ++version_;
        markChanged();
    }
}

Rect TextField::localBounds() const {
    return {0.0, 0.0, boxW_, boxH_};
}

bool TextField::hitOwnContent(Point p) const {
    return localBounds().contains(p.x, p.y);
}

std::size_t TextField::contentHash() const {
    std::size_t h = 0;
    // Stands for text, style, size, wrapping and scroll position, whose setters raise it.
    hashMix(h, static_cast<std::size_t>(version_));
    hashMix(h, static_cast<std::size_t>(background_));
    hashMix(h, static_cast<std::size_t>(backgroundColor_));
    hashMix(h, static_cast<std::size_t>(border_));
    hashMix(h, static_cast<std::size_t>(borderColor_));
    hashMix(h, static_cast<std::size_t>(multiline_));
    return h;
}

} // namespace platform
