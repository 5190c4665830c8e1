#pragma once

namespace mascot::part {

// The figure's twelve parts by number, in draw order.
constexpr int kHead = 0;
constexpr int kEyes = 1;
constexpr int kEyelids = 2;
constexpr int kEyebrows = 3;
constexpr int kMouth = 4;
constexpr int kNose = 5;
constexpr int kSideburns = 6;
constexpr int kDecoration = 7;
constexpr int kGlasses = 8;
constexpr int kWhiskers = 9;
constexpr int kCap = 10;
constexpr int kHand = 11;
constexpr int kCount = 12;

} // namespace mascot::part
