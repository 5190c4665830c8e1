#pragma once

#include "platform/Container.h"
#include "platform/TextStyle.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class AssetLibrary;
class Clip;
class Shape;
class TextField;

// A vertical list of rows, each row a map of texts by key. A row shows an icon clip (named by the row's
// icon key), its "label" text and a skin clip chosen by the cell's state; a tap selects the row and
// raises onChange. The rows scroll by a pixel position; a scroll bar at the right can be switched off,
// so a second list can follow another one's position. Rows that do not fit whole stay hidden, so the
// list never draws outside its box.
class ListControl : public Container {
  public:
    using Row = std::map<std::string, std::string>;

    // The eight looks of a cell: normal, under the pointer, pressed, disabled; then the same selected.
    enum class CellState {
        Up,
        Over,
        Down,
        Disabled,
        SelectedUp,
        SelectedOver,
        SelectedDown,
        SelectedDisabled
    };
    static constexpr std::size_t kCellStates = 8;

    // How the cells look: the clip name for each state, the label's text style and margin, the key that
    // names the row's icon clip, the row height.
    struct CellStyle {
        std::array<std::string, kCellStates> skins;
        TextStyle text;
        double textMargin = 5;
        std::string iconField = "icon";
        double rowHeight = 20;
    };

    ListControl(AssetLibrary& assets, double width, double height);
    ~ListControl() override;

    void setCellStyle(CellStyle style);
    const CellStyle& cellStyle() const { return style_; }
    // The list's own backdrop clip.
    void setSkin(const std::string& clipName);
    void setScrollBarWidth(double w);
    void setScrollArrowHeight(double h);
    void setScrollBarOn(bool on);
    bool scrollBarOn() const { return scrollBarOn_; }

    std::size_t length() const { return rows_.size(); }
    const Row& rowAt(std::size_t index) const { return rows_.at(index); }
    const std::vector<Row>& rows() const { return rows_; }
    // index past the end appends; out-of-range removes and replaces do nothing.
    void insertAt(std::size_t index, Row row);
    void removeAt(std::size_t index);
    void replaceAt(std::size_t index, Row row);
    void removeAll();

    // -1 when no row is selected.
    int selectedIndex() const { return selected_; }
    // Selects a row as a tap would, raising onChange when the selection changes.
    void selectRow(int index);
    // Clears the selection without raising onChange.
    void clearSelection();
    std::function<void()> onChange;

    double scrollPosition() const { return scroll_; }
    // Clamped to the rows that lie below the box.
    void setScrollPosition(double px);
    double maxScrollPosition() const;
    // Scrolls by whole rows (the scroll bar's arrows).
    void scrollRows(int rows);

    double boxWidth() const { return width_; }
    double boxHeight() const { return height_; }

    // The cell showing row `index`, or null when the row is scrolled out of the box.
    Container* cellOf(std::size_t index) const;
    // The look a row's cell has now.
    CellState stateOf(std::size_t index) const;

  private:
    void layout();
    void buildScrollBar();

    AssetLibrary& assets_;
    double width_, height_;
    CellStyle style_;
    std::vector<Row> rows_;
    int selected_ = -1;
    double scroll_ = 0;
    bool scrollBarOn_ = true;
    double barWidth_ = 16;
    double arrowHeight_ = 16;
    Clip* skin_ = nullptr;
    Container* cells_ = nullptr;
    Container* bar_ = nullptr;
    std::vector<Container*> shown_;
};

} // namespace platform
