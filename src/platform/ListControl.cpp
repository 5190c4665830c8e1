/*
 * Shows a scrolling list by rebuilding its visible cells whenever rows, selection, style or scroll
 * position change. Those values are the real state; the cells and shown_ are derived from them in
 * layout(), so a cell pointer is good only until the next layout. A tap on a cell goes through
 * selectRow(), which redraws and then raises onChange, and a tap on an arrow goes through
 * scrollRows() to the clamping in setScrollPosition(). The scroll bar is rebuilt separately, when
 * its size or visibility is set.
 */
#include "platform/ListControl.h"

#include "platform/AssetLibrary.h"
#include "platform/Clip.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr const char* kLabelKey = "label";

// Fits a clip's drawn box to w by h from the cell's origin.
void fitClip(Clip& clip, double w, double h) {
    // The drawn box may not start at the clip's origin, so the position cancels the scaled offset:
    // x = -10 and w = 50 fitted to 100 gives scale 2 and position 20, putting the left edge at 0.
    // An empty box is left alone to avoid dividing by zero.
    const Rect b = clip.localBounds();
    if (b.w > 0 && b.h > 0) {
        clip.setScaleX(w / b.w);
        clip.setScaleY(h / b.h);
        clip.setPosition(-b.x * w / b.w, -b.y * h / b.h);
    }
}
} // namespace

ListControl::ListControl(AssetLibrary& assets, double width, double height)
    : assets_(assets), width_(width), height_(height) {
    // This container stays for the life of the list; layout() only empties and refills it.
    cells_ = &emplace<Container>();
    cells_->setName("Cells");
    buildScrollBar();
}

ListControl::~ListControl() = default;

void ListControl::setCellStyle(CellStyle style) {
    style_ = std::move(style);
    if (style_.rowHeight < 1)
        style_.rowHeight = 1;
    layout();
}

void ListControl::setSkin(const std::string& clipName) {
    if (skin_)
        removeChild(*skin_);
    // Index 0 puts the backdrop before the cells and the bar among the children. Its mouse input
    // is turned off so that it takes no taps.
    skin_ = &addChildAt(assets_.makeClip(clipName), 0);
    skin_->setMouseEnabled(false);
    fitClip(*skin_, width_, height_);
}

void ListControl::setScrollBarWidth(double w) {
    barWidth_ = std::max(1.0, w);
    buildScrollBar();
    layout();
}

void ListControl::setScrollArrowHeight(double h) {
    // Half the box is the limit so the two arrows cannot overlap. std::clamp needs its low bound
    // not above its high one, so the box must be at least 2 high.
    arrowHeight_ = std::clamp(h, 1.0, height_ / 2);
    buildScrollBar();
    layout();
}

void ListControl::setScrollBarOn(bool on) {
    scrollBarOn_ = on;
    buildScrollBar();
    layout();
}

void ListControl::insertAt(std::size_t index, Row row) {
    index = std::min(index, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), std::move(row));
    // The selection stays with its row: with row 2 selected, inserting at 2 makes it 3, while
    // inserting at 3 leaves it. onChange is not raised.
    if (selected_ >= 0 && static_cast<std::size_t>(selected_) >= index)
        ++selected_;
    layout();
}

void ListControl::removeAt(std::size_t index) {
    if (index >= rows_.size())
        return;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    // Removing the selected row clears the selection, and removing an earlier one shifts it down;
    // neither raises onChange.
    if (selected_ == static_cast<int>(index))
        selected_ = -1;
    else if (selected_ > static_cast<int>(index))
        --selected_;
    // A shorter list may no longer reach the old position: five rows of 20 in a box of 60 scroll
    // up to 40, four only to 20.
    scroll_ = std::min(scroll_, maxScrollPosition());
    layout();
}

void ListControl::replaceAt(std::size_t index, Row row) {
    if (index >= rows_.size())
        return;
    rows_[index] = std::move(row);
    layout();
}

void ListControl::removeAll() {
    rows_.clear();
    selected_ = -1;
    scroll_ = 0;
    layout();
}

void ListControl::selectRow(int index) {
    // -1 is accepted and clears the selection, but unlike clearSelection() it raises onChange if a
    // row was selected.
    if (index < -1 || index >= static_cast<int>(rows_.size()))
        return;
    const bool changed = index != selected_;
    selected_ = index;
    layout();
    // Comes last so that the handler sees the new selection and the rebuilt cells.
    if (changed && onChange)
        onChange();
}

void ListControl::clearSelection() {
    if (selected_ == -1)
        return;
    selected_ = -1;
    layout();
}

double ListControl::maxScrollPosition() const {
    return std::max(0.0, static_cast<double>(rows_.size()) * style_.rowHeight - height_);
}

void ListControl::setScrollPosition(double px) {
    // NaN and infinities count as 0, because clamping a NaN would not give a usable position.
    const double next = std::clamp(std::isfinite(px) ? px : 0.0, 0.0, maxScrollPosition());
    if (next == scroll_)
        return;
    scroll_ = next;
    layout();
}

void ListControl::scrollRows(int rows) {
    setScrollPosition(scroll_ + rows * style_.rowHeight);
}

Container* ListControl::cellOf(std::size_t index) const {
    return index < shown_.size() ? shown_[index] : nullptr;
}

ListControl::CellState ListControl::stateOf(std::size_t index) const {
    // Only these two looks are ever chosen here; the others in CellState are not produced by this
    // method.
    return static_cast<int>(index) == selected_ ? CellState::SelectedUp : CellState::Up;
}

void ListControl::buildScrollBar() {
    // The sizes are drawn into the shapes, so a change of width or arrow height replaces the whole
    // bar.
    if (bar_)
        removeChild(*bar_);
    bar_ = &emplace<Container>();
    bar_->setName("ScrollBar");
    bar_->setVisible(scrollBarOn_);
    bar_->setX(width_ - barWidth_);
    auto& track = bar_->emplace<Shape>();
    track.fillRect({0, 0, barWidth_, height_}, 0x60FFFFFF, barWidth_ / 4);
    struct Arrow {
        const char* name;
        double y;
        int rows;
    };
    for (const Arrow a : {Arrow{"ScrollUp", 0, -1}, Arrow{"ScrollDown", height_ - arrowHeight_, 1}}) {
        auto& button = bar_->emplace<Container>();
        button.setName(a.name);
        button.setY(a.y);
        auto& face = button.emplace<Shape>();
        face.fillRect({2, 2, barWidth_ - 4, arrowHeight_ - 4}, 0xE01D5C8C, barWidth_ / 5);
        // The row step is copied into the handler because a ends with the loop pass.
        button.addClick("scroll", [this, rows = a.rows] { scrollRows(rows); });
    }
}

void ListControl::layout() {
    cells_->removeChildren();
    // Done right after the cells are removed, so no pointer to a destroyed cell remains; rows
    // skipped below keep null.
    shown_.assign(rows_.size(), nullptr);
    const double cellWidth = width_ - (scrollBarOn_ ? barWidth_ : 0);
    const double h = style_.rowHeight;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const double y = static_cast<double>(i) * h - scroll_;
        // Only whole rows show; the rest of the list stays out of the box.
        if (y < -0.5 || y + h > height_ + 0.5)
            continue;
        const Row& row = rows_[i];
        auto& cell = cells_->emplace<Container>();
        cell.setName(name() + "Row" + std::to_string(i));
        cell.setY(y);
        // The enum value is the index into skins, so the order of CellState must match the order
        // in which the style fills them.
        const auto& skinName = style_.skins[static_cast<std::size_t>(stateOf(i))];
        if (!skinName.empty()) {
            auto& skin = cell.addChild(assets_.makeClip(skinName));
            fitClip(skin, cellWidth, h);
        }
        double textX = style_.textMargin;
        if (auto icon = row.find(style_.iconField); icon != row.end() && !icon->second.empty()) {
            auto& clip = cell.addChild(assets_.makeClip(icon->second));
            clip.setName(icon->second);
            const Rect b = clip.localBounds();
            // Subtracting the bounds' offset puts the drawn icon, not its origin, at the margin
            // and in the vertical middle. With a margin of 5 and an icon 16 wide, the text then
            // starts at 26.
            clip.setPosition(style_.textMargin - b.x, (h - b.h) / 2 - b.y);
            textX += b.w + style_.textMargin;
        }
        auto& label = cell.emplace<TextField>();
        label.setName("Label");
        label.setDefaultStyle(style_.text);
        // The floor of 1 keeps the width positive when a wide icon leaves no room.
        label.setSize(std::max(1.0, cellWidth - textX - style_.textMargin), h);
        // Centres one line, taking its height as 1.3 times the font size: size 12 in a row of 20
        // gives y = 2.2.
        label.setPosition(textX, (h - style_.text.size * 1.3) / 2);
        label.setMouseEnabled(false);
        if (auto text = row.find(kLabelKey); text != row.end())
            label.setText(text->second);
        // The captured index stays right because each insertion or removal rebuilds the cells with
        // new handlers.
        cell.addClick("select", [this, i] { selectRow(static_cast<int>(i)); });
        shown_[i] = &cell;
    }
}

} // namespace platform
