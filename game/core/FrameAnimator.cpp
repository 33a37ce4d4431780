#include "game/core/FrameAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <string>

namespace game {

void FrameAnimator::Update() {
    Advance(eng::Time::fixedDeltaTime());
}

void FrameAnimator::Advance(float seconds) {
    if (frames.empty()) return;
    const float duration = FrameDuration();
    if (duration > 0) {
        phase += seconds;
        if (phase > duration) {
            // Whole frames at once: a huge rate skips frames rather than looping for ever.
            const float whole = std::ceil(phase / duration) - 1;
            phase -= whole * duration;
            frameIndex = static_cast<int>(
                std::fmod(static_cast<float>(frameIndex) + whole, static_cast<float>(frames.size())));
        }
    } else if (!reported) {
        // A rate that never turns a page is a mistake in the data: said once, and the picture holds.
        eng::Log::Error("FrameAnimator on \"" + gameObject()->Name() + "\": a rate of " +
                        std::to_string(fps) + " frames a second never moves on; it holds its frame");
        reported = true;
    }
    const int count = static_cast<int>(frames.size());
    frameIndex %= count;
    const std::string& frame = frames[static_cast<std::size_t>(frameIndex)];
    if (auto* sprite = gameObject()->GetComponent<eng::SpriteRenderer>()) sprite->SetSprite(frame);
    if (auto* image = gameObject()->GetComponent<eng::Image>()) image->sprite = frame;
}

} // namespace game
