/*
 * Checks text handling without drawing anything: turning markup into styled runs, breaking runs
 * into lines, and editing and scrolling a field. Line breaking and scrolling get their sizes from
 * a metrics object passed in by the caller, and the fixed one defined here lets the expected lines
 * be counted by hand. Field tests that type or mask text need no metrics.
 */
#include "platform/ApproxTextMetrics.h"
#include "platform/HtmlText.h"
#include "platform/TextField.h"
#include "platform/TextLayout.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Every character 10 wide, lines 20 high: layouts become easy to predict.
class FixedMetrics final : public TextMetrics {
  public:
    // Counts bytes, not characters, so the expected widths hold for the plain ASCII text it is
    // used with here.
    double width(std::string_view s, const TextStyle&) override {
        return 10.0 * static_cast<double>(s.size());
    }
    double lineHeight(const TextStyle&) override { return 20.0; }
};

} // namespace

TEST(HtmlText, ParsesTheMarkupSubset) {
    struct Case {
        const char* html;
        const char* text;
    };
    // Unknown tags vanish but their content stays, while unknown entities and an unclosed tag are
    // kept as written. A paragraph end breaks the line between paragraphs but leaves no break
    // after the last.
    const Case cases[] = {
        {"plain", "plain"},
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {"<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"18\" COLOR=\"#003871\"><b>Ana</b>: hi</FONT></P>",
         "Ana: hi"},
        {"&lt;b&gt; &amp; &quot;q&quot; &#39;s&#39; &#x41;&#66;", "<b> & \"q\" 's' AB"},
        {"broken &unknown; & tail", "broken &unknown; & tail"},
        {"<unknown>kept</unknown> <i>it</i>", "kept it"},
        {"unterminated <b", "unterminated <b"},
        {"</b>stray close", "stray close"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlText::plainText(c.html), c.text) << c.html;
}

TEST(HtmlText, StylesFollowTheTags) {
    TextStyle base;
    base.size = 24;
    base.color = 0x111111;
    auto runs =
        HtmlText::parse("<p align='center'>x<b>B<font color=\"#990000\" size=\"18\">R</font></b>y</p>", base);
    // Each change of style starts a new run, and closing a tag brings back the style from before
    // it, so "y" is plain again and has the base colour.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "x");
    EXPECT_EQ(runs[0].style.align, TextAlign::Center);
    EXPECT_FALSE(runs[0].style.bold);
    EXPECT_EQ(runs[1].text, "B");
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_EQ(runs[2].text, "R");
    EXPECT_TRUE(runs[2].style.bold);
    EXPECT_EQ(runs[2].style.color, 0x990000u);
    EXPECT_EQ(runs[2].style.size, 18);
    EXPECT_EQ(runs[3].text, "y");
    EXPECT_EQ(runs[3].style.color, 0x111111u);
    EXPECT_FALSE(runs[3].style.bold);
}

TEST(HtmlText, EscapedTextRoundTripsLiterally) {
    std::string nasty = "<b>Bob</b> & \"friends\" 'x' <br>";
    // The outer tags are real markup and disappear; the escaped ones inside must come back as
    // text.
    EXPECT_EQ(HtmlText::plainText("<b>" + HtmlText::escape(nasty) + "</b>"), nasty);
}

TEST(TextLayout, WrapsAtSpacesAndSplitsOverlongWords) {
    FixedMetrics m;
    std::vector<TextRun> runs{{"aaa bbb ccc\ndddddddddddd", TextStyle{}}};
    // A width of 75 holds seven characters. "aaa bbb" takes 70 and its trailing space may hang
    // over the edge; the twelve letters of the last word have no space to break at and split into
    // seven and five.
    auto lines = TextLayout::layout(runs, 75, true, m);
    std::vector<std::string> texts;
    for (const auto& l : lines) {
        std::string t;
        for (const auto& s : l.spans)
            t += s.run.text;
        texts.push_back(t);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"aaa bbb ", "ccc", "ddddddd", "ddddd"}));
    EXPECT_EQ(lines[0].width, 70); // the trailing space is not counted
    // Without wrapping, just the newline breaks the text.
    auto unwrapped = TextLayout::layout(runs, 75, false, m);
    EXPECT_EQ(unwrapped.size(), 2u);
}

TEST(TextField, RestrictMaskAndLengthFilterTyping) {
    struct Case {
        const char* restrict;
        int maxChars;
        const char* typed;
        const char* expected;
    };
    // An empty restrict allows any character and a maxChars of 0 sets no limit. A leading ^ turns
    // the set around, and an escaped hyphen is a plain character instead of a range. The last case
    // counts letters, not bytes, as each takes two bytes in UTF-8.
    const Case cases[] = {
        {"a-zA-Z 0-9_", 20, "Ana-Maria_99!", "AnaMaria_99"},
        {"", 5, "abcdefgh", "abcde"},
        {"^0-9", 0, "a1b2c3", "abc"},
        {"0-9\\-", 0, "12-34x", "12-34"},
        {"", 3, "čćžšđ", "čćž"},
    };
    for (const Case& c : cases) {
        TextField f;
        f.setEditable(true);
        f.setRestrict(c.restrict);
        f.setMaxChars(c.maxChars);
        f.typeText(c.typed);
        EXPECT_EQ(f.text(), c.expected) << c.restrict << " / " << c.typed;
    }
}

TEST(TextField, MaskedFieldShowsStarsAndBackspaceRemovesWholeCharacters) {
    TextField f;
    f.setEditable(true);
    f.setMasked(true);
    f.typeText("pžs");
    EXPECT_EQ(f.text(), "pžs");
    // One star per character, although the middle letter takes two bytes; text() still gives the
    // real content.
    EXPECT_EQ(f.displayText(), "***");
    f.backspace();
    f.backspace();
    EXPECT_EQ(f.text(), "p");
    f.setMasked(false);
    EXPECT_EQ(f.displayText(), "p");
    // The first call empties the field and the second finds it empty, which must do no harm.
    f.backspace();
    f.backspace();
    EXPECT_EQ(f.text(), "");
}

TEST(TextField, HtmlTextGivesPlainTextAndScrollsToTheEnd) {
    FixedMetrics m;
    TextField f;
    f.setSize(204, 64); // 60 high inside the gutter: three lines of 20
    f.setWordWrap(true);
    std::string html;
    for (int i = 0; i < 5; ++i)
        html += "<p>line" + std::to_string(i) + "</p>";
    f.setHtmlText(html);
    EXPECT_EQ(f.text(), "line0\nline1\nline2\nline3\nline4");
    EXPECT_EQ(f.numLines(m), 5);
    // Scroll positions count from 1: five lines with three visible give 5 - 3 + 1 = 3.
    EXPECT_EQ(f.maxScrollV(m), 3);
    auto before = f.version();
    f.scrollToEnd(m);
    EXPECT_EQ(f.scrollV(), 3);
    // Scrolling alone has to raise the version, even though the text stays the same.
    EXPECT_GT(f.version(), before);
    // Plain text is taken literally, tags included, and replaces the earlier markup.
    f.setText("a<b>");
    EXPECT_EQ(f.text(), "a<b>");
    EXPECT_EQ(f.numLines(m), 1);
}
