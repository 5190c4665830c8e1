/*
 * Stores one duration per phase for each frame and works out the figures on demand. add appends to
 * all four lists together, so they stay equal in length and one index means one frame. summary
 * sorts a copy, which keeps that order intact, and report formats one summary per phase.
 */
#include "platform/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace platform {

void FrameStats::add(double updateMs, double drawMs, double presentMs, bool presentIsWork) {
    samples_[Update].push_back(updateMs);
    samples_[Draw].push_back(drawMs);
    samples_[Present].push_back(presentMs);
    // Phases of 3, 2 and 10 ms total 15, or 5 when presenting is not work.
    samples_[Total].push_back(updateMs + drawMs + (presentIsWork ? presentMs : 0.0));
}

void FrameStats::clear() {
    for (auto& s : samples_)
        s.clear();
}

FrameStats::Summary FrameStats::summary(Phase phase) const {
    Summary out;
    // Without samples the summary stays all zeros, and front() and the division below are not
    // reached.
    if (phase < 0 || phase >= kPhases || samples_[phase].empty())
        return out;
    std::vector<double> s = samples_[phase];
    std::sort(s.begin(), s.end());
    out.frames = s.size();
    out.min = s.front();
    out.max = s.back();
    out.avg = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
    // Nearest rank: the smallest sample with at least 99% of the samples at or below it.
    auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(s.size())));
    // 150 samples give 148.5, so rank 149 and index 148.
    out.p99 = s[std::clamp<std::size_t>(rank, 1, s.size()) - 1];
    // A frame of exactly kBudgetMs is not over.
    out.over = static_cast<std::size_t>(s.end() - std::upper_bound(s.begin(), s.end(), kBudgetMs));
    return out;
}

std::string FrameStats::report() const {
    static const char* const names[kPhases] = {"update", "draw", "present", "total"};
    std::string out;
    for (int p = 0; p < kPhases; ++p) {
        Summary s = summary(static_cast<Phase>(p));
        char line[160];
        std::snprintf(line, sizeof line,
                      "%-8s min %6.2f  avg %6.2f  p99 %6.2f  max %7.2f ms  (%zu frames, %zu over %.1f)\n",
                      names[p], s.min, s.avg, s.p99, s.max, s.frames, s.over, kBudgetMs);
        out += line;
    }
    return out;
}

} // namespace platform
