#pragma once
// Stands in for the credits roll until it exists: the "Credits" scene waits for any key, click or touch and
// goes back to the main menu.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CreditsPlaceholder : public eng::Component {
public:
    static void Describe(eng::TypeBuilder<CreditsPlaceholder>&) {}

protected:
    void Update() override;

private:
    bool leaving = false;
};

} // namespace game
