#include "game/core/FrameAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

void FrameAnimator::Update() {
    Advance(eng::Time::fixedDeltaTime());
}

void FrameAnimator::Advance(float seconds) {
    if (frames.empty()) return;
    const float duration = FrameDuration();
    if (duration > 0) {
        phase += seconds;
        while (phase > duration) {
            phase -= duration;
            ++frameIndex;
        }
    }
    const int count = static_cast<int>(frames.size());
    frameIndex %= count;
    const std::string& frame = frames[static_cast<std::size_t>(frameIndex)];
    if (auto* sprite = gameObject()->GetComponent<eng::SpriteRenderer>()) sprite->SetSprite(frame);
    if (auto* image = gameObject()->GetComponent<eng::Image>()) image->sprite = frame;
}

} // namespace game
