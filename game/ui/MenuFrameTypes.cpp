/*
 * Registers five component types with the engine's type registry, each under its own TYPE_NAME.
 * That constant is the lookup name, so changing one also means changing the data that refers to
 * it.
 */
#include "game/ui/MenuFrameTypes.h"

#include "game/core/LoadingScreenUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CanvasUI.h"
#include "game/ui/FaderUI.h"
#include "game/ui/FrameUI.h"

#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterMenuFrameTypes() {
    using eng::TypeRegistry;
    TypeRegistry::RegisterComponent<CanvasUI>(CanvasUI::TYPE_NAME);
    TypeRegistry::RegisterComponent<FrameUI>(FrameUI::TYPE_NAME);
    TypeRegistry::RegisterComponent<ButtonUI>(ButtonUI::TYPE_NAME);
    TypeRegistry::RegisterComponent<FaderUI>(FaderUI::TYPE_NAME);
    TypeRegistry::RegisterComponent<LoadingScreenUI>(LoadingScreenUI::TYPE_NAME);
}

} // namespace game
