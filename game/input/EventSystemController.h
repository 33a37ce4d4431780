#pragma once
// Key and pad navigation of the menus: beside a scene's event system, it turns the input facade's logical
// buttons into one submit or one move of the selected control per press. The engine's event system itself
// only handles pointers, so this is the single road from a key to a menu, and no press acts twice.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"

namespace game {

class EventSystemController : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "EventSystemController";

    // The event system the events go to: the one beside this component, else the scene's current one.
    eng::Handle<eng::EventSystem> sim;

    static void Describe(eng::TypeBuilder<EventSystemController>& t);

    // This frame's presses, first that holds of submit, up, down, left, right; true when an event was used.
    bool CheckTriggers();
    bool TriggerSubmit();
    bool TriggerMove(eng::MoveDirection dir);

protected:
    void Start() override;
    void Update() override;

private:
    eng::EventSystem* Events();
};

} // namespace game
