#pragma once
// On the phone's choice panel: a level that offers a single character has nothing to choose, so the choice
// ends by itself as soon as the panel is up. It does nothing while the panel is hidden.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class MobileCharSelect : public eng::Component {
public:
    static void Describe(eng::TypeBuilder<MobileCharSelect>&) {}

protected:
    void Start() override;
    void Update() override;
};

} // namespace game
