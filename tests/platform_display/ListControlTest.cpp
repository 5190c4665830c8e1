/*
 * Checks how a list keeps its selection, scroll position and visible cells in step as rows come
 * and go. The fixture makes a list 100 high with rows of 50, so two whole rows fit, and counts the
 * calls to onChange. Tests edit the rows, then compare the labels, the selected index and the
 * scroll offset, where -1 stands for no selection.
 */
#include "platform/ListControl.h"

#include "harness/StageFixture.h"
#include "platform/TextField.h"

#include <string>
#include <vector>

using platform::ListControl;

namespace {

ListControl::Row row(const std::string& label) {
    return {{"label", label}, {"icon", ""}};
}

class ListControlTest : public harness::StageFixture {
  protected:
    void SetUp() override {
        list = &stage().emplace<ListControl>(h.assets(), 200, 100);
        list->setName("L");
        ListControl::CellStyle s;
        s.rowHeight = 50;
        s.skins.fill("TextAreaSkin");
        list->setCellStyle(s);
        // The count tells real selection events from index shifts, which are expected to stay
        // silent.
        list->onChange = [this] { ++changes; };
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& r : list->rows())
            out.push_back(r.at("label"));
        return out;
    }
    ListControl* list = nullptr;
    int changes = 0;
};

TEST_F(ListControlTest, InsertRemoveAndReplaceKeepTheSelectionOnItsRow) {
    list->insertAt(0, row("a"));
    list->insertAt(0, row("b"));
    list->insertAt(99, row("c")); // past the end appends
    EXPECT_EQ(labels(), (std::vector<std::string>{"b", "a", "c"}));
    list->selectRow(1);
    EXPECT_EQ(changes, 1);
    list->selectRow(1); // no change, no event
    EXPECT_EQ(changes, 1);
    // The selection belongs to the row, not to the number: "a" moves from 1 to 2 here and back to
    // 1 when "d" is removed.
    list->insertAt(0, row("d"));
    EXPECT_EQ(list->selectedIndex(), 2);
    list->removeAt(0);
    EXPECT_EQ(list->selectedIndex(), 1);
    list->replaceAt(1, row("A"));
    EXPECT_EQ(labels(), (std::vector<std::string>{"b", "A", "c"}));
    EXPECT_EQ(list->stateOf(1), ListControl::CellState::SelectedUp);
    // Removing the selected row clears the selection instead of passing it to a neighbour, and
    // raises no event.
    list->removeAt(1);
    EXPECT_EQ(list->selectedIndex(), -1);
    // Out of range changes nothing.
    list->removeAt(7);
    list->replaceAt(7, row("x"));
    list->selectRow(7);
    EXPECT_EQ(labels(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(changes, 1);
    list->selectRow(0);
    list->clearSelection();
    EXPECT_EQ(list->selectedIndex(), -1);
    // The second event comes from selectRow(0); clearSelection adds none.
    EXPECT_EQ(changes, 2);
}

TEST_F(ListControlTest, OnlyWholeRowsInTheBoxShowAndTheScrollIsClamped) {
    // Inserting at 0 reverses the order, so the rows end up as a, b, c, d, e.
    for (const char* l : {"e", "d", "c", "b", "a"})
        list->insertAt(0, row(l));
    EXPECT_NE(list->cellOf(0), nullptr);
    EXPECT_NE(list->cellOf(1), nullptr);
    EXPECT_EQ(list->cellOf(2), nullptr);
    // Five rows take 250 and the box shows 100, which leaves 150 to scroll.
    EXPECT_DOUBLE_EQ(list->maxScrollPosition(), 150);
    list->setScrollPosition(1000);
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 150);
    EXPECT_EQ(list->cellOf(2), nullptr);
    // At 150 the box shows rows 3 and 4; rows outside it have no cell.
    EXPECT_NE(list->cellOf(3), nullptr);
    list->setScrollPosition(-5);
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 0);
    list->scrollRows(1);
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 50);
    // A tap on a shown cell selects its row.
    EXPECT_TRUE(h.tap(*list->cellOf(2)));
    EXPECT_EQ(list->selectedIndex(), 2);
    // Removing rows pulls the scroll back into range.
    list->removeAll();
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ListControlTest, TheScrollBarCanBeSwitchedOffAndItsArrowsScroll) {
    for (int i = 0; i < 4; ++i)
        list->insertAt(0, row(std::to_string(i)));
    list->setScrollBarWidth(40);
    list->setScrollArrowHeight(40);
    ASSERT_TRUE(h.tapDirect("ScrollDown"));
    // One tap on an arrow moves the list by one row height.
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 50);
    ASSERT_TRUE(h.tapDirect("ScrollUp"));
    EXPECT_DOUBLE_EQ(list->scrollPosition(), 0);
    EXPECT_TRUE(h.isShown("ScrollBar"));
    list->setScrollBarOn(false);
    EXPECT_FALSE(h.isShown("ScrollBar"));
    auto* label = dynamic_cast<platform::TextField*>(list->cellOf(0)->getChildByName("Label"));
    ASSERT_NE(label, nullptr);
    // The last row inserted, "3", is at the top, and scrolling back to 0 has given it a cell.
    EXPECT_EQ(label->text(), "3");
}

} // namespace
