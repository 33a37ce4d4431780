/*
 * Hands the toolkit's component types to the type registry, each with the name it is registered
 * under. One type is a stand-alone wrapper from this file; the others come from their own headers.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FillOverTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyNavigation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSounds.h"

namespace eng {

namespace {
// Gives the registry a separate type for a selectable that is nothing more specific. It adds no
// fields and passes its builder on to the base description.
class PlainSelectable : public Selectable {
public:
    static void Describe(TypeBuilder<PlainSelectable>& t) { Selectable::Describe(t); }
};
} // namespace

void RegisterUiTypes() {
    TypeRegistry::RegisterComponent<Canvas>(Canvas::TYPE_NAME);
    TypeRegistry::RegisterComponent<RectTransform>(RectTransform::TYPE_NAME);
    TypeRegistry::RegisterComponent<Image>(Image::TYPE_NAME);
    TypeRegistry::RegisterComponent<Text>(Text::TYPE_NAME);
    // Registered under the base's name, so the wrapper's own name does not appear.
    TypeRegistry::RegisterComponent<PlainSelectable>("Selectable");
    TypeRegistry::RegisterComponent<Button>(Button::TYPE_NAME);
    TypeRegistry::RegisterComponent<EventSystem>(EventSystem::TYPE_NAME);
    TypeRegistry::RegisterComponent<KeyNavigation>(KeyNavigation::TYPE_NAME);
    TypeRegistry::RegisterComponent<UiSounds>(UiSounds::TYPE_NAME);
    TypeRegistry::RegisterComponent<FillOverTime>(FillOverTime::TYPE_NAME);
}

} // namespace eng
