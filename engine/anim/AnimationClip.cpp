#include "engine/anim/AnimationClip.h"

#include "engine/anim/AnimationClipReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::shared_ptr<const AnimationClip> AnimationClip::Load(Resources& resources, const std::string& path) {
    auto json = resources.LoadJson(path); // a missing file or bad JSON is logged there, with the line
    if (!json) return nullptr;
    std::vector<std::string> errors;
    auto clip = AnimationClipReader::Read(*json, path, path + ".json", errors);
    for (auto& e : errors)
        Log::Error(e);
    return clip;
}

double AnimationClip::SampleTime(double elapsed, bool loopFlag) const {
    if (length <= 0) return 0;
    if (Loops(loopFlag)) {
        // A pass that is due to end within the tolerance has ended, as its end event has fired.
        double t = std::fmod(std::max(elapsed, 0.0) + ANIM_TIME_EPSILON, length) - ANIM_TIME_EPSILON;
        return std::max(t, 0.0);
    }
    return std::clamp(elapsed, 0.0, length);
}

void AnimationClip::EventsPassed(double from, double to, bool includeFrom, bool loopFlag,
                                 std::vector<EventOccurrence>& out) const {
    out.clear();
    if (to < from || events.empty()) return;
    const double eps = ANIM_TIME_EPSILON;
    const bool loops = Loops(loopFlag);
    for (std::size_t i = 0; i < events.size() && out.size() < MAX_EVENTS_PER_STEP; ++i) {
        const double t = events[i].time;
        if (!loops) {
            bool afterStart = includeFrom ? t >= from - eps : t > from + eps;
            if (afterStart && t <= to + eps) out.push_back({i, 0, t});
            continue;
        }
        // Occurrences t + k * length for passes k = 0, 1, ... that fall inside the step.
        double firstPass =
            includeFrom ? std::ceil((from - eps - t) / length) : std::floor((from + eps - t) / length) + 1;
        double lastPass = std::floor((to + eps - t) / length);
        firstPass = std::max(firstPass, 0.0);
        if (lastPass < firstPass) continue;
        lastPass = std::min(lastPass, firstPass + static_cast<double>(MAX_EVENTS_PER_STEP));
        for (double k = firstPass; k <= lastPass && out.size() < MAX_EVENTS_PER_STEP; ++k)
            out.push_back({i, static_cast<long long>(k), t + k * length});
    }
    // In time order; at one instant an earlier pass ends before the next begins, then file order.
    std::sort(out.begin(), out.end(), [](const EventOccurrence& a, const EventOccurrence& b) {
        if (a.at != b.at) return a.at < b.at;
        if (a.pass != b.pass) return a.pass < b.pass;
        return a.index < b.index;
    });
}

} // namespace eng
