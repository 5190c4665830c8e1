#pragma once

namespace online {

// The medal class of an online rating, 0 to 3: below 1200, below 1400, below 1600, 1600 and above. The
// profile and the challenge panels show it, each with its own medal frames.
inline int medalClass(int rating) {
    if (rating < 1200)
        return 0;
    if (rating < 1400)
        return 1;
    if (rating < 1600)
        return 2;
    return 3;
}

} // namespace online
