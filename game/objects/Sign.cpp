/*
 * Makes one panel per sign at the start and shows or hides it as characters enter and leave the
 * sign's trigger. Start fills the panel with either a translated text or an instantiated picture;
 * if the container or the panel is missing, the handle stays empty and the trigger methods do
 * nothing. The panel is parented to the container, so OnDestroy has to remove it separately.
 */
#include "game/objects/Sign.h"

#include "game/lang/Lang.h"
#include "game/objects/PickupTarget.h"
#include "game/ui/SignUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

namespace game {

void Sign::Start() {
    eng::World& world = gameObject()->GetWorld();
    eng::GameObject* container = world.Find(CONTAINER_NAME);
    if (!container) {
        // Without the display's layer there is nowhere to put a panel: the sign stays a plain prop.
        eng::Log::Error("Canvas => Sign Container not found!");
        return;
    }
    // Parented without a position, so the panel keeps the layout its template gives it.
    eng::GameObject* panel = eng::Instantiate(services(), PANEL_TEMPLATE, std::nullopt, container);
    signUI = panel ? panel->GetComponent<SignUI>() : nullptr;
    if (!signUI) {
        eng::Log::Error("Sign: the template \"" + std::string(PANEL_TEMPLATE) + "\" has no sign panel");
        return;
    }
    eng::RectTransform* picture = nullptr;
    std::string shown;
    // A content template takes precedence over the text. If it cannot be made, the panel gets an
    // empty text and no picture.
    if (content.empty()) {
        shown = Lang::Get(text);
    } else if (eng::GameObject* made = eng::Instantiate(services(), content, std::nullopt, panel)) {
        picture = made->GetComponent<eng::RectTransform>();
    }
    signUI->Init(this, shown, picture, isSignUI);
}

void Sign::OnDestroy() {
    // The panel may already have gone with its container, hence the check through the handle.
    if (SignUI* panel = signUI.Get()) panel->gameObject()->GetWorld().Destroy(panel->gameObject());
}

bool Sign::IsCharacter(eng::Collider2D* other) {
    eng::GameObject* object = PickupTarget::Object(other);
    return object && object->CompareTag(TAG_PLAYER);
}

void Sign::OnTriggerEnter2D(eng::Collider2D* other) {
    if (signUI && IsCharacter(other)) signUI->ShowContent();
}

void Sign::OnTriggerExit2D(eng::Collider2D* other) {
    if (signUI && IsCharacter(other)) signUI->HideContent();
}

} // namespace game
