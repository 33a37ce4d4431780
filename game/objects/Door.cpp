/*
 * Keeps a door's two pictures in step with isOpen and delays closing while a character is in the
 * way. Activate opens at once; Deactivate either closes or sets closePending, which FixedUpdate
 * retries until the doorway is clear.
 */
#include "game/objects/Door.h"

#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"
#include "game/objects/PickupTarget.h"

#include "engine/core/Transform.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include <cmath>

namespace game {

void Door::Start() {
    if (!doorOpen || !doorClosed) {
        CombatReach::SwitchOff(*this, "its pictures doorOpen and doorClosed are not both set");
        return;
    }
    UpdateView();
}

void Door::UpdateView() {
    if (doorOpen) doorOpen->SetActive(isOpen);
    if (doorClosed) doorClosed->SetActive(!isOpen);
}

void Door::Activate() {
    AudioController::PlaySound(SOUND_OPEN, SOUND_OPEN_VOLUME, 1.0f);
    // Opening again cancels a close that was still waiting.
    closePending = false;
    isOpen = true;
    UpdateView();
}

void Door::Deactivate() {
    if (isOpen && DoorwayOccupied()) {
        closePending = true;
        return;
    }
    Close();
}

void Door::Close() {
    closePending = false;
    // Closing a door that is already shut makes no sound.
    if (isOpen) AudioController::PlaySound(SOUND_CLOSE, SOUND_CLOSE_VOLUME, 1.0f);
    isOpen = false;
    UpdateView();
}

void Door::FixedUpdate() {
    if (closePending && !DoorwayOccupied()) Close();
}

bool Door::DoorwayOccupied() const {
    if (!doorClosed) return false;
    // The closed picture's boxes, placed where they stand even while hidden (and out of the physics world).
    const eng::Transform& at = doorClosed->transform();
    const eng::Vec2 scale = at.LossyScale();
    for (eng::BoxCollider2D* own : doorClosed->GetComponents<eng::BoxCollider2D>()) {
        // Offset and size are scaled by hand; only the size needs the absolute value. At x 10 with
        // scale -2, an offset of 0.5 puts the centre at 9, and a width of 1 becomes 2.
        const eng::Vec2 centre{at.Position().x + own->Offset().x * scale.x,
                               at.Position().y + own->Offset().y * scale.y};
        const eng::Vec2 size{own->Size().x * std::abs(scale.x), own->Size().y * std::abs(scale.y)};
        for (eng::Collider2D* other : eng::Physics2D::OverlapBoxAll(services(), centre, size, 0))
            if (other->gameObject() != doorClosed.Get() && PickupTarget::Listener(other)) return true;
    }
    return false;
}

} // namespace game
