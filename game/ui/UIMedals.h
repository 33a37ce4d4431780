#pragma once
// The medal counter: medals taken in this attempt out of the level's total, "3/10".

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

class UIMedals : public eng::Component {
public:
    eng::Handle<eng::Text> medalsText;

    static void Describe(eng::TypeBuilder<UIMedals>& t);

    void SetMedals(std::int32_t medals);
    // What the counter reads for a count, with the current level's total.
    static std::string Format(std::int32_t medals);
};

} // namespace game
