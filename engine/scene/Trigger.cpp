/*
 * Filters trigger contacts by tag and fires the bound events for those let through, and registers
 * the scene component types under their names.
 */
#include "engine/scene/Trigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/KeyPusher.h"
#include "engine/scene/LogMessage.h"

namespace eng {

// With a tag set, a null collider is refused.
bool Trigger::Accepts(const Collider2D* other) const {
    return tag.empty() || (other && other->gameObject()->CompareTag(tag));
}

void Trigger::OnTriggerEnter2D(Collider2D* other) {
    if (Accepts(other)) InvokeAll(onEnter);
}

void Trigger::OnTriggerExit2D(Collider2D* other) {
    if (Accepts(other)) InvokeAll(onExit);
}

void RegisterSceneTypes() {
    // A static local is initialised once, so calling this again registers nothing twice.
    static const bool registered = [] {
        TypeRegistry::RegisterComponent<Trigger>(Trigger::TYPE_NAME);
        TypeRegistry::RegisterComponent<LogMessage>(LogMessage::TYPE_NAME);
        TypeRegistry::RegisterComponent<KeyPusher>(KeyPusher::TYPE_NAME);
        return true;
    }();
    (void)registered;
}

} // namespace eng
