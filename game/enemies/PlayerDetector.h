#pragma once
// The eyes of enemies and traps: a trigger area that lists the characters inside it, in the order they came
// in, and tells its listener once a frame either the preferred one (the highest DamagePriority; among equals
// the first to enter) or that nobody is inside. A character destroyed inside is dropped at the next frame.
// Once the level's attempt is over (completed, or the character has died) it reports nobody, so the enemies
// and traps behind it stop going for the character.
//
// The listener is the object set in detectorListenerGO, or the detector's parent when none is set (a
// turret's detector is its child); an object with no listener switches the detector off with an error.
#include "game/actors/IPlayerListener.h"
#include "game/enemies/IDetectorListener.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace game {

class PlayerDetector : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "PlayerDetector";

    eng::Handle<eng::GameObject> detectorListenerGO;

    static void Describe(eng::TypeBuilder<PlayerDetector>& t) {
        t.Field("detectorListenerGO", &PlayerDetector::detectorListenerGO);
    }

    IDetectorListener* Listener() const { return detectorListener.Get(); }
    // The characters inside, in the order they entered (destroyed ones until the next clean-up).
    std::size_t Count() const { return damageListeners.size(); }

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void CheckList();
    IPlayerListener* GetPriorityPlayer() const;
    void Report();

    eng::Handle<IDetectorListener> detectorListener;
    std::vector<eng::Handle<IPlayerListener>> damageListeners;
};

} // namespace game
