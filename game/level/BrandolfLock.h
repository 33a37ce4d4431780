#pragma once
// The lock of Brandolf's doors, as the level's buttons see it: switched on, it tells the chase that the
// level's door is shut (OnDoorClosed); switched off, that it is open again. It shows which on its two
// lamps, red for locked and green for open. Outside a Brandolf chase it only logs an error, once.
#include "game/actors/IActiveObject.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class BrandolfLevelController;

class BrandolfLock : public eng::Component, public IActiveObject {
public:
    static constexpr const char* TYPE_NAME = "BrandolfLock";

    // Optional lamps, shown while locked and while open.
    eng::Handle<eng::GameObject> lockedLamp;
    eng::Handle<eng::GameObject> openLamp;

    static void Describe(eng::TypeBuilder<BrandolfLock>& t) {
        t.Field("lockedLamp", &BrandolfLock::lockedLamp).Field("openLamp", &BrandolfLock::openLamp);
        t.Op("Activate", &BrandolfLock::Activate).Op("Deactivate", &BrandolfLock::Deactivate);
    }

    void Activate() override;
    void Deactivate() override;
    bool IsLocked() const { return locked; }

protected:
    void Start() override;

private:
    BrandolfLevelController* Chase();
    void ShowLamps() const;

    bool locked = false;
    bool reported = false;
};

} // namespace game
