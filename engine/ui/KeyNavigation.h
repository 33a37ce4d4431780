#pragma once
// Arrow keys move the selection and Return submits it: enough to drive a test scene by keyboard. The game
// has its own navigation, which knows its pads and touch buttons.

#include "engine/core/TypeRegistry.h"

namespace eng {

class KeyNavigation : public Component {
public:
    static constexpr const char* TYPE_NAME = "KeyNavigation";

protected:
    void Update() override;
};

} // namespace eng
