#pragma once

#include <string>

namespace artgen {

// The remarks of the computer mascot's mouth: each phrase frame says one short English sentence, shown in
// its speech bubble. Also tells how a phrase is said, so the talking mouth ends on a fitting face.
class MascotPhrases {
  public:
    static constexpr int kFirst = 201;
    static constexpr int kLast = 448;
    enum class Mood { Happy, Sad, Angry, Calm };

    // Whether a mouth frame is a phrase frame (the two joke faces are not).
    static bool isPhrase(int frame);
    // The remark of a phrase frame; empty for any other frame.
    static std::string text(int frame);
    static Mood mood(int frame);
};

} // namespace artgen
