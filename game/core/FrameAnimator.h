#pragma once
// A flip-book: shows its frames one after another at `fps` frames a second, looping, on the object's sprite
// and on its UI image (both when it has both). It counts the fixed step once a frame, so it runs on while
// the game is paused, and several animators on one object take turns by being switched on and off.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

class FrameAnimator : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "FrameAnimator";
    static constexpr float DEFAULT_FPS = 5;

    std::vector<std::string> frames;
    float fps = DEFAULT_FPS;

    static void Describe(eng::TypeBuilder<FrameAnimator>& t) {
        t.Field("frames", &FrameAnimator::frames).Field("fps", &FrameAnimator::fps);
    }

    // Seconds each frame stays; a rate of 0 or less is an error (logged once) and holds the frame shown.
    float FrameDuration() const { return fps > 0 ? 1.0f / fps : 0.0f; }
    int FrameIndex() const { return frameIndex; }
    // Moves the flip-book on by `seconds` and shows the frame it lands on.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    float phase = 0;
    int frameIndex = 0;
    bool reported = false;
};

} // namespace game
