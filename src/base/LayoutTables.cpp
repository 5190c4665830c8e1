/*
 * Computes the slot tables in three passes run by the constructor. Position and rotation lists
 * stay parallel, with one value per slot in each. The row layouts are appended to lists that start
 * empty, so running a pass again would lengthen them.
 */
#include "base/LayoutTables.h"

namespace base {

LayoutTables::LayoutTables() {
    buildTwoPlayer();
    buildFourPlayer();
    buildHands();
}

void LayoutTables::buildTwoPlayer() {
    TablePosX[0] = {135, 277, 457, 610, 362, 530, 212, 692};
    TablePosY[0] = {178, 160, 170, 172, 204, 205, 209, 187};
    TableRot[0] = {-20, 0, 0, 0, -25, 15, 20, -15};
    // Two rows of six, 101 apart: slot 7 has s % 6 = 1 and lies at x 246, y 258.
    for (int s = 0; s < 12; ++s) {
        TablePosX[1].push_back(145 + 101 * (s % 6));
        TablePosY[1].push_back(s < 6 ? 118 : 258);
        TableRot[1].push_back(0);
    }
    const double rows[3] = {118, 183, 258};
    for (int s = 0; s < 52; ++s) {
        // Slots 0 to 41 fill three rows of 14, and the last ten extend the bottom row at a closer
        // step: slot 41 is at x 145 + 30 * 13 = 535, slot 42 at 555 and slot 51 at 735.
        if (s < 42) {
            TablePosX[2].push_back(145 + 30 * (s % 14));
            TablePosY[2].push_back(rows[s / 14]);
        } else {
            TablePosX[2].push_back(555 + 20 * (s - 42));
            TablePosY[2].push_back(258);
        }
        TableRot[2].push_back(0);
    }
}

void LayoutTables::buildFourPlayer() {
    TablePosXx4[0] = {168, 306, 480, 635, 390, 555, 242};
    TablePosYx4[0] = {178, 160, 170, 172, 204, 205, 209};
    TableRotx4[0] = {-20, 0, 0, 0, -25, 15, 20};
    for (int s = 0; s < 10; ++s) {
        TablePosXx4[1].push_back(170 + 115 * (s % 5));
        TablePosYx4[1].push_back(s < 5 ? 142 : 238);
        TableRotx4[1].push_back(0);
    }
    const double rows[3] = {142, 185, 238};
    for (int s = 0; s < 52; ++s) {
        // The same split with a step of 28 from 170, which puts slot 41 at x 534, still left of
        // slot 42 at 555.
        if (s < 42) {
            TablePosXx4[2].push_back(170 + 28 * (s % 14));
            TablePosYx4[2].push_back(rows[s / 14]);
        } else {
            TablePosXx4[2].push_back(555 + 20 * (s - 42));
            TablePosYx4[2].push_back(238);
        }
        TableRotx4[2].push_back(0);
    }
}

void LayoutTables::buildHands() {
    // The side columns mirror each other about x 400: 814 and -14 add up to 800, as do 803 and -3.
    const std::array<double, 6> rightX = {814, 808, 803, 803, 808, 814};
    const std::array<double, 6> leftX = {-14, -8, -3, -3, -8, -14};
    const std::array<double, 6> sideY = {124, 150, 176, 204, 230, 256};
    for (std::size_t k = 0; k < 6; ++k) {
        const double rowX = 146 + 101 * static_cast<double>(k);
        CardOwnPlaceX[0][k] = rowX;
        CardOwnPlaceY[0][k] = 406;
        CardOwnPlaceX[1][k] = rowX;
        CardOwnPlaceY[1][k] = -34;
        CardOwnPlaceX[2][k] = 800;
        CardOwnPlaceX[3][k] = 0;

        CardOwnPlaceXx4[0][k] = rowX;
        CardOwnPlaceYx4[0][k] = 406;
        CardOwnPlaceXx4[1][k] = rightX[k];
        CardOwnPlaceYx4[1][k] = sideY[k];
        CardOwnPlaceXx4[2][k] = rowX;
        CardOwnPlaceYx4[2][k] = -34;
        CardOwnPlaceXx4[3][k] = leftX[k];
        CardOwnPlaceYx4[3][k] = sideY[k];
    }
    // Rows 2 and 3 get a Y only at their ends, k 0 and 5, and run in opposite directions; the
    // zeros between are fillers, not positions.
    CardOwnPlaceY[2] = {112, 0, 0, 0, 0, 262};
    CardOwnPlaceY[3] = {262, 0, 0, 0, 0, 112};
}

} // namespace base
