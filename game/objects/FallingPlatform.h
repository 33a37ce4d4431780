#pragma once
// A platform that gives way: the first character on the "Player" layer to touch it starts its countdown, it
// shakes for fallTime seconds (harder as the moment nears), then drops as a heavy dynamic body on a layer
// the ground tests do not see. lifeTime seconds after it began to fall it is back where it started, upright,
// at rest, static and ground again, or gone for good when respawn is off. While it shakes another touch
// starts both countdowns again (standing on it again postpones the fall); once it is falling, touches are
// ignored until it is back.
//
// Its body and its picture are found at start and kept as handles; the picture is a child (the view), so the
// shaking moves only what is seen, never the ground the character stands on.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Rigidbody2D;
struct Collision2D;
} // namespace eng

namespace game {

class FallingPlatform : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "FallingPlatform";
    static constexpr float FALL_MASS = 100;
    static constexpr const char* SOUND_CREAK = "platform-creak";
    static constexpr float CREAK_VOLUME = 0.5f;

    float lifeTime = 5;
    float fallTime = 2;
    bool respawn = true;
    // The view's largest sideways shake, in units, reached just before it falls.
    float shake = 0.08f;
    eng::Handle<eng::GameObject> view;

    static void Describe(eng::TypeBuilder<FallingPlatform>& t) {
        t.Field("lifeTime", &FallingPlatform::lifeTime)
            .Field("fallTime", &FallingPlatform::fallTime)
            .Field("respawn", &FallingPlatform::respawn)
            .Field("shake", &FallingPlatform::shake)
            .Field("view", &FallingPlatform::view);
    }

    bool IsFall() const { return isFall; }
    bool IsPrepareToFall() const { return isPrepareToFall; }
    float TimeToFall() const { return timeToFall; }
    float TimeToSpawn() const { return timeToSpawn; }
    eng::Rigidbody2D* Body() const { return rigidbody.Get(); }

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Fall();
    void Return();
    void Shake();

    eng::Handle<eng::Rigidbody2D> rigidbody;
    eng::Vec3 startPos{};
    float startRotation = 0;
    eng::Vec3 viewPos{};
    float timeToSpawn = 0;
    float timeToFall = 0;
    float shakePhase = 0;
    bool isFall = false;
    bool isPrepareToFall = false;
};

} // namespace game
