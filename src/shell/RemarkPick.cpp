/*
 * Picks one label at random; an empty list returns early, because clamp must not get an upper
 * bound of -1.
 */
#include "shell/RemarkPick.h"

#include "platform/Random.h"

#include <algorithm>

namespace shell {

const char* RemarkPick::among(platform::Random& random, std::initializer_list<const char*> labels) {
    const int n = static_cast<int>(labels.size());
    if (n == 0)
        return "";
    const int i = std::clamp(random.pick(n), 0, n - 1);
    return *(labels.begin() + i);
}

} // namespace shell
