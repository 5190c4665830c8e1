#pragma once

#include <array>
#include <vector>

namespace base {

// Slot positions of the tables in the fixed layout: table slots by layout (scattered, two rows, 52) and hand
// slots by row or seat. Built once at start-up and read by both tables and the online match.
class LayoutTables {
  public:
    using Layouts = std::array<std::vector<double>, 3>;
    using HandRows = std::array<std::array<double, 6>, 4>;

    LayoutTables();

    // Two-player table and online match, indexed [layout][slot].
    Layouts TablePosX, TablePosY, TableRot;
    // Four-player table, indexed [layout][slot].
    Layouts TablePosXx4, TablePosYx4, TableRotx4;
    // Hand slots, indexed [row][k]: two-player rows 0 bottom, 1 top, 2 and 3 the four-player pile ends.
    HandRows CardOwnPlaceX{}, CardOwnPlaceY{};
    // Hand slots of the four-player table, indexed [seat][k].
    HandRows CardOwnPlaceXx4{}, CardOwnPlaceYx4{};

  private:
    void buildTwoPlayer();
    void buildFourPlayer();
    void buildHands();
};

} // namespace base
