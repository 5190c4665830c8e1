/*
 * Plays an ad back end from scripted answers. Each ad call passes through record, which logs it
 * and then throws if that kind is set to fail. State changes come after record, so a failing start
 * or banner call leaves publisherId_ or bannerShown_ as it was.
 */
#include "platform/ScriptedAdProvider.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

void ScriptedAdProvider::scriptAvailability(std::vector<bool> answers) {
    // Replaces answers still queued instead of adding to them.
    script_.assign(answers.begin(), answers.end());
}

std::size_t ScriptedAdProvider::count(Call call) const {
    return static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), call));
}

void ScriptedAdProvider::record(Call call) {
    // Logged before the throw, so count() includes failed calls.
    calls_.push_back(call);
    if (throwing_[index(call)])
        throw std::runtime_error("scripted ad failure");
}

void ScriptedAdProvider::start(const std::string& publisherId) {
    record(Call::Start);
    publisherId_ = publisherId;
}

bool ScriptedAdProvider::isInterstitialAvailable() {
    // A scripted answer is used up even when the call is told to throw.
    bool answer = defaultAvailable_;
    if (!script_.empty()) {
        answer = script_.front();
        script_.pop_front();
    }
    record(Call::IsInterstitialAvailable);
    return answer;
}

void ScriptedAdProvider::showInterstitial() {
    record(Call::ShowInterstitial);
}

void ScriptedAdProvider::showBanner() {
    record(Call::ShowBanner);
    bannerShown_ = true;
}

void ScriptedAdProvider::hideBanner() {
    record(Call::HideBanner);
    bannerShown_ = false;
}

} // namespace platform
