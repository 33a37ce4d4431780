/*
 * Finds a track's value at a time by a binary search over its sorted keys, then holds or blends
 * the neighbours.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>

namespace eng {
namespace {

AnimValue Blend(const AnimValue& a, const AnimValue& b, float t) {
    // Different kinds cannot mix, so the earlier value holds until t reaches 1.
    if (a.index() != b.index()) return t < 1 ? a : b;
    switch (KindOf(a)) {
    case AnimValueKind::Float:
        return Lerp(std::get<float>(a), std::get<float>(b), t);
    case AnimValueKind::Vec2:
        return Vec2::Lerp(std::get<Vec2>(a), std::get<Vec2>(b), t);
    case AnimValueKind::Vec3:
        return Vec3::Lerp(std::get<Vec3>(a), std::get<Vec3>(b), t);
    case AnimValueKind::Color:
        return Color::Lerp(std::get<Color>(a), std::get<Color>(b), t);
    default:
        return t < 1 ? a : b;
    }
}

} // namespace

AnimValue AnimationTrack::Sample(double time) const {
    // The first key after `time`, counting a key within the tolerance as reached.
    auto next = std::upper_bound(keys.begin(), keys.end(), time + ANIM_TIME_EPSILON,
                                 [](double t, const AnimKey& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const AnimKey& before = *(next - 1);
    if (interpolation == Interpolation::Step) return before.value;
    double span = next->time - before.time;
    // With keys at 0 s and 2 s, time 0.5 gives t = 0.25. The clamp matters when a key counts as
    // reached slightly early, which makes the fraction negative.
    float t = span > 0 ? static_cast<float>(std::clamp((time - before.time) / span, 0.0, 1.0)) : 1.0f;
    return Blend(before.value, next->value, t);
}

} // namespace eng
