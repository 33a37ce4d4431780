#pragma once
// A sign in the level: while a character stands at it, its panel shows a text in the player's language (or
// a ready-made picture instead). The panel is made once, when the sign starts, in the display's layer for
// sign panels, and is shown and hidden as often as characters come and go.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace game {

class SignUI;

class Sign : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "Sign";
    static constexpr const char* CONTAINER_NAME = "Sign Container";
    static constexpr const char* PANEL_TEMPLATE = "UI/Sign";
    static constexpr const char* TAG_PLAYER = "Player";

    // A text key; shown in the current language.
    std::string text;
    // An object template shown instead of the text; empty for none.
    std::string content;
    // The tall panel instead of the wide one.
    bool vertical = false;
    eng::Handle<SignUI> signUI;
    // Whether the panel shows its bobbing hint marker.
    bool isSignUI = true;

    static void Describe(eng::TypeBuilder<Sign>& t) {
        t.Field("text", &Sign::text).Field("content", &Sign::content);
        t.Field("vertical", &Sign::vertical).Field("isSignUI", &Sign::isSignUI);
    }

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

protected:
    void Start() override;
    // The panel lives in the display, not under the sign: it goes with its sign (the second pass removes
    // message signs after they may have made their panels).
    void OnDestroy() override;

private:
    static bool IsCharacter(eng::Collider2D* other);
};

} // namespace game
