#pragma once

#include <vector>

namespace mascot {

class QW_Zumbel;

// The computer figure's reaction to a tap: a neutral pose, then one of fourteen random reactions (happy
// phrases, a call for help, a sad face, two joke faces), and a mouth return 2000 ms later that brings a
// joke face back to a resting mouth. These animations have their own timings, apart from the remarks.
class ClickReactions {
  public:
    static constexpr int kReactions = 14;

    explicit ClickReactions(QW_Zumbel& figure) : z_(figure) {}

    void react();
    // Runs reaction k (0..13) without the front move, neutral pose and mouth return.
    void reaction(int k);

  private:
    void happy(int mouth, const std::vector<int>& hand);
    void sadRecreation(int mouth, const std::vector<int>& hand);
    void help();
    void joke(int mouth, const std::vector<int>& hand, std::vector<int> returnSet);

    QW_Zumbel& z_;
};

} // namespace mascot
