#pragma once
// Marks the back button of the phone layout, so the screens can find it; it does nothing itself.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class MobileBackButton : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "MobileBackButton";
    static void Describe(eng::TypeBuilder<MobileBackButton>&) {}
};

} // namespace game
