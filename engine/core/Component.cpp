/*
 * The parts of Component that need the full types of its object, world and registry; SetEnabled
 * tells the world only when the flag really changes.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng {

Transform& Component::transform() const {
    return owner->transform();
}

void Component::SetEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    owner->GetWorld().OnEnabledChanged(this);
}

std::string Component::TypeName() const {
    return typeInfo ? typeInfo->name : std::string("Component");
}

} // namespace eng
