#pragma once

#include <string>
#include <vector>

namespace platform {
class Random;
}

namespace table {

// One of the mascot's random remarks: a draw k among `choices` names the k-th label, and every k past the
// list plays the figure's idle "Recreation". Several pickers share a list and differ only in how many
// choices they draw from, which is how the four-player table says fewer of the same remarks.
class RemarkPicker {
  public:
    static constexpr const char* kRecreation = "Recreation";

    RemarkPicker(int choices, std::vector<std::string> labels);

    int choices() const { return choices_; }
    const std::vector<std::string>& labels() const { return labels_; }
    // The label of draw k; "Recreation" for any k without one.
    const std::string& labelAt(int k) const;
    // Draws k with the game's pick rule and returns its label.
    const std::string& Pick(platform::Random& random) const;

  private:
    int choices_;
    std::vector<std::string> labels_;
    std::string recreation_ = kRecreation;
};

} // namespace table
