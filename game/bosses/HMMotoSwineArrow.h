#pragma once
// The warning arrow at the arena's edge: hidden until its creator announces a biker.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class HMMotoSwineArrow : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "HMMotoSwineArrow";

    static void Describe(eng::TypeBuilder<HMMotoSwineArrow>&) {}

    // Its sprite, found at start-up (or on the first call that needs it); none when the object has none.
    eng::SpriteRenderer* Sprite();
    bool IsShown();
    void Activate();
    void Deactivate();

protected:
    void Awake() override;

private:
    eng::Handle<eng::SpriteRenderer> sprite;
};

} // namespace game
