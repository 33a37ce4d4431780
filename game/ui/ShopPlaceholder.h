#pragma once
// The shop scene until the upgrade shop is built: says so, and goes back to the main menu on any key, pad
// button, click or touch. The first moment is ignored, so the press that opened the shop cannot close it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class ShopPlaceholder : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "ShopPlaceholder";
    static constexpr const char* KEY_TITLE = "shop-soon-title";
    static constexpr const char* KEY_HINT = "shop-soon-hint";

    eng::Handle<eng::Text> title;
    eng::Handle<eng::Text> hint;
    float ignoreInputFor = 0.5f; // seconds of the scene's first frames in which input is not read

    static void Describe(eng::TypeBuilder<ShopPlaceholder>& t);

    void BackToMenu();

protected:
    void Start() override;
    void Update() override;

private:
    static bool AnyPress();
    bool leaving = false;
};

} // namespace game
