#pragma once

#include "platform/DisplayObject.h"
#include "platform/TextLine.h"
#include "platform/TextMetrics.h"
#include "platform/TextRun.h"
#include "platform/TextStyle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// A box of plain or marked-up text (see HtmlText), read-only or editable. An editable field takes the
// focus when clicked and then receives typed text, Backspace and Enter; typed text is filtered by the
// allowed-character set and the length limit. A masked field shows "*" for every character.
class TextField : public DisplayObject {
  public:
    TextField();

    // Plain text, shown in the default style.
    void setText(std::string text);
    // The plain text (markup removed).
    const std::string& text() const { return text_; }
    // Markup; the plain text follows it.
    void setHtmlText(std::string html);
    const std::string& htmlText() const { return html_; }
    bool isHtml() const { return isHtml_; }
    void appendText(const std::string& text) { setText(text_ + text); }

    // The style of plain text and the base of markup.
    const TextStyle& defaultStyle() const { return style_; }
    void setDefaultStyle(const TextStyle& s);
    void setFontSize(double size);
    void setColor(std::uint32_t rgb);
    void setBold(bool bold);
    void setAlign(TextAlign align);

    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }
    void setSize(double w, double h);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { set(multiline_, v); }

    bool background() const { return background_; }
    void setBackground(bool on) { set(background_, on); }
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb) { set(backgroundColor_, rgb); }
    bool border() const { return border_; }
    void setBorder(bool on) { set(border_, on); }
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t rgb) { set(borderColor_, rgb); }

    // Input settings.
    bool editable() const { return editable_; }
    void setEditable(bool v) { editable_ = v; }
    bool masked() const { return masked_; }
    void setMasked(bool v);
    // Allowed characters, as ranges and single characters ("a-zA-Z 0-9_"; a leading "^" negates,
    // "\" escapes). Empty allows everything.
    const std::string& restrict() const { return restrict_; }
    void setRestrict(std::string chars) { restrict_ = std::move(chars); }
    // Most characters typing may produce; 0 for no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    bool allows(char32_t c) const;

    // Typing into the field as the focused field receives it; what the filters refuse is dropped.
    void typeText(const std::string& utf8);
    void backspace();
    void pressEnter();
    std::function<void()> onEnter;
    std::function<void()> onChange;

    // The text as drawn (masked or not) and its runs.
    std::string displayText() const;
    const std::vector<TextRun>& runs() const { return runs_; }
    // Lines laid out with the given metrics; cached until the text, style or box changes.
    const std::vector<TextLine>& lines(TextMetrics& metrics);
    int numLines(TextMetrics& metrics) { return static_cast<int>(lines(metrics).size()); }
    // First shown line, from 1 (as in scrolling text boxes); maxScrollV shows the last lines.
    int scrollV() const { return scrollV_; }
    void setScrollV(int line);
    int maxScrollV(TextMetrics& metrics);
    void scrollToEnd(TextMetrics& metrics) { setScrollV(maxScrollV(metrics)); }
    // Grows whenever anything that changes the drawn text changes; the renderer caches by it.
    std::uint64_t version() const { return version_; }

    static constexpr double kGutter = 2.0;

    Rect localBounds() const override;
    bool hitOwnContent(Point local) const override;
    std::size_t contentHash() const override;

  private:
    void rebuild();
    void changed();

    std::string text_;
    std::string html_;
    bool isHtml_ = false;
    TextStyle style_;
    std::vector<TextRun> runs_;
    double boxW_ = 100.0, boxH_ = 100.0;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool background_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF;
    bool border_ = false;
    std::uint32_t borderColor_ = 0x000000;
    bool editable_ = false;
    bool masked_ = false;
    std::string restrict_;
    int maxChars_ = 0;
    int scrollV_ = 1;
    std::uint64_t version_ = 1;
    std::uint64_t content_ = 1;
    std::uint64_t layoutContent_ = 0;
    TextMetrics* layoutMetrics_ = nullptr;
    std::vector<TextLine> lines_;
};

} // namespace platform
