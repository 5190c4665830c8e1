/*
 * Turns a random draw into a remark's label, with the idle label covering draws past the list.
 */
#include "table/RemarkPicker.h"

#include "platform/Random.h"

namespace table {

RemarkPicker::RemarkPicker(int choices, std::vector<std::string> labels)
    : choices_(choices < 1 ? 1 : choices), labels_(std::move(labels)) {}

// The reference points into this picker and must not outlive it.
const std::string& RemarkPicker::labelAt(int k) const {
    if (k < 0 || static_cast<std::size_t>(k) >= labels_.size())
        return recreation_;
    return labels_[static_cast<std::size_t>(k)];
}

const std::string& RemarkPicker::Pick(platform::Random& random) const {
    return labelAt(random.pick(choices_));
}

} // namespace table
