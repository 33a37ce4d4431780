#pragma once
// A door of two pictures on its children: the open one and the closed one (whose collider blocks the way).
// Opening shows the first and hides the second; the door itself has no physics. A door that is told to
// close while a character stands in its doorway waits until the doorway is clear, so it never shuts on
// anybody. Without both children it is switched off with an error.
#include "game/actors/IActiveObject.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Door : public eng::Component, public IActiveObject {
public:
    static constexpr const char* TYPE_NAME = "Door";
    static constexpr const char* SOUND_OPEN = "door-open";
    static constexpr float SOUND_OPEN_VOLUME = 0.25f;
    static constexpr const char* SOUND_CLOSE = "door-close";
    static constexpr float SOUND_CLOSE_VOLUME = 0.3f;

    bool isOpen = false;
    eng::Handle<eng::GameObject> doorOpen;
    eng::Handle<eng::GameObject> doorClosed;

    static void Describe(eng::TypeBuilder<Door>& t) {
        t.Field("isOpen", &Door::isOpen);
        t.Field("doorOpen", &Door::doorOpen).Field("doorClosed", &Door::doorClosed);
        t.Op("Activate", &Door::Activate).Op("Deactivate", &Door::Deactivate);
    }

    void Activate() override;
    void Deactivate() override;
    void UpdateView();
    // A close was asked for while somebody stood in the doorway; it happens once they have gone.
    bool IsClosePending() const { return closePending; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // A character's body overlaps the closed picture's colliders.
    bool DoorwayOccupied() const;
    void Close();

    bool closePending = false;
};

} // namespace game
