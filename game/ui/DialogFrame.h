#pragma once
// One replica on screen: the speaker's portrait with its shadow, the speaker's name in the speaker's colour
// and the line itself. The root of the templates "UI/Dialog Left" and "UI/Dialog Right".

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Replica.h"

namespace game {

class DialogFrame : public eng::Component {
public:
    static constexpr eng::Color SHADOW_COLOR{0, 0, 0, 0.65f};

    eng::Handle<eng::Image> image;
    eng::Handle<eng::Image> imageShadow;
    eng::Handle<eng::Text> title;
    eng::Handle<eng::Text> text;

    static void Describe(eng::TypeBuilder<DialogFrame>& t);

    void Init(const Replica& replica);
};

} // namespace game
