/*
 * Turns styled runs into measured lines in one pass. The layout function cuts each run into tokens
 * and feeds them to a LineBuilder, whose open line is the last element of its list, with a pen
 * position and a visible width kept beside it. A line closes at "\n" or when the next word does
 * not fit, and finish closes the last one and moves the list out, so a builder serves a single
 * layout.
 */
#include "platform/TextLayout.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace platform {

namespace {

class LineBuilder {
  public:
    LineBuilder(double maxWidth, bool wrap, TextMetrics& m) : maxWidth_(maxWidth), wrap_(wrap), metrics_(m) {}

    // Adds one word with its trailing spaces.
    void addToken(std::string_view token, const TextStyle& style) {
        // Trailing spaces stay out of the fit test and may hang past the edge: with a limit of 100
        // and the pen at 70, a word 30 wide stays on the line, while one 40 wide (110) moves to
        // the next.
        std::size_t trimmedLen = token.find_last_not_of(' ');
        std::string_view word =
            trimmedLen == std::string_view::npos ? std::string_view{} : token.substr(0, trimmedLen + 1);
        double wordW = metrics_.width(word, style);
        if (wrap_ && x_ > 0.0 && x_ + wordW > maxWidth_ && !word.empty())
            breakLine(style);
        if (wrap_ && wordW > maxWidth_ && !word.empty()) {
            // Too wide for any line: split between characters.
            std::size_t pos = 0;
            std::string piece;
            while (pos < word.size()) {
                std::size_t before = pos;
                std::string trial = piece;
                Utf8::next(word, pos);
                trial.append(word.substr(before, pos - before));
                // A break needs a non-empty piece, so a box narrower than one character gets one
                // character per line and no empty lines.
                if (!piece.empty() && x_ + metrics_.width(trial, style) > maxWidth_) {
                    append(piece, style);
                    breakLine(style);
                    piece = std::string(word.substr(before, pos - before));
                } else {
                    piece = std::move(trial);
                }
            }
            append(piece, style);
            append(token.substr(word.size()), style);
            return;
        }
        append(token, style);
    }

    void breakLine(const TextStyle& style) {
        finishLine(style);
        lines_.emplace_back();
        x_ = 0.0;
        contentW_ = 0.0;
    }

    std::vector<TextLine> finish(const TextStyle& lastStyle) {
        finishLine(lastStyle);
        return std::move(lines_);
    }

  private:
    void append(std::string_view text, const TextStyle& style) {
        if (text.empty())
            return;
        if (lines_.empty())
            lines_.emplace_back();
        TextLine& line = lines_.back();
        if (line.spans.empty())
            line.align = style.align;
        double w = metrics_.width(text, style);
        // Text in the style of the last span joins it; the span keeps its starting x and only its
        // width grows.
        if (!line.spans.empty() && line.spans.back().run.style == style) {
            line.spans.back().run.text += text;
            line.spans.back().width += w;
        } else {
            line.spans.push_back({TextRun{std::string(text), style}, x_, w});
        }
        // Has to run before the pen moves, as it measures from the old position. A piece of spaces
        // alone leaves the visible width as it was.
        std::size_t last = text.find_last_not_of(' ');
        if (last != std::string_view::npos)
            contentW_ = x_ + metrics_.width(text.substr(0, last + 1), style);
        x_ += w;
    }

    void finishLine(const TextStyle& style) {
        // A break can come before any text: a lone "\n" gives two empty lines.
        if (lines_.empty())
            lines_.emplace_back();
        TextLine& line = lines_.back();
        line.width = contentW_;
        double h = 0.0;
        for (const auto& s : line.spans)
            h = std::max(h, metrics_.lineHeight(s.run.style));
        // A line without spans takes the height of the style passed in, so blank lines still take
        // up room.
        line.height = h > 0.0 ? h : metrics_.lineHeight(style);
        if (line.spans.empty())
            line.align = style.align;
    }

    double maxWidth_;
    bool wrap_;
    TextMetrics& metrics_;
    std::vector<TextLine> lines_;
    double x_ = 0.0;
    double contentW_ = 0.0;
};

} // namespace

std::vector<TextLine> TextLayout::layout(const std::vector<TextRun>& runs, double maxWidth, bool wordWrap,
                                         TextMetrics& metrics) {
    LineBuilder b(std::max(1.0, maxWidth), wordWrap, metrics);
    // With no runs at all, this default style sets the height of the single empty line returned.
    TextStyle last;
    for (const TextRun& run : runs) {
        last = run.style;
        std::string_view t = run.text;
        std::size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                b.breakLine(run.style);
                ++i;
                continue;
            }
            // A token: leading spaces at a line start, then a word and its trailing spaces.
            std::size_t j = i;
            while (j < t.size() && t[j] == ' ')
                ++j;
            while (j < t.size() && t[j] != ' ' && t[j] != '\n')
                ++j;
            while (j < t.size() && t[j] == ' ')
                ++j;
            b.addToken(t.substr(i, j - i), run.style);
            i = j;
        }
    }
    return b.finish(last);
}

} // namespace platform
