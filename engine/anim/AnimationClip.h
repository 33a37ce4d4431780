#pragma once
// An animation clip: a length, tracks that set properties over time, and events that call an operation by
// name at set times. Clips are JSON files loaded by resource path ("Characters/Gorvan/run"); see
// AnimationClipReader.h for the format. A clip is shared and never changes once loaded; the animator that
// plays it keeps the playing time.

#include "engine/anim/AnimationTrack.h"
#include "engine/core/TypeRegistry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Resources;

struct AnimationEvent {
    double time = 0;
    std::string op;
    OpArg arg;
};

// An event due in a step, and the pass of the clip it belongs to (0 for the first).
struct EventOccurrence {
    std::size_t index = 0;
    long long pass = 0;
    double at = 0; // time in the state, counted over every pass
};

struct AnimationClip {
    // More events than this in one step (a very short clip looping at high speed) are dropped, so a step
    // always ends.
    static constexpr std::size_t MAX_EVENTS_PER_STEP = 256;

    std::string path;
    double length = 0;
    float frameRate = 0; // 0: keys and events are given in seconds only
    bool loop = false;   // the default; a controller state may override it
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // by time

    // The clip in the resource store; null (with the errors logged) when it is missing or not a clip.
    static std::shared_ptr<const AnimationClip> Load(Resources& resources, const std::string& path);

    // A clip of no length holds one pose and never loops.
    bool Loops(bool loopFlag) const { return loopFlag && length > 0; }
    // Where `elapsed` seconds of playing fall in the clip.
    double SampleTime(double elapsed, bool loopFlag) const;
    // The events a step from `from` to `to` seconds of playing passes, in the order they happen. An event at
    // the step's start belongs to the step before, unless `includeFrom` (the first step of a state). An event
    // at the clip's end fires once per pass; on a loop, one at 0 fires as each new pass begins.
    void EventsPassed(double from, double to, bool includeFrom, bool loopFlag,
                      std::vector<EventOccurrence>& out) const;
};

} // namespace eng
