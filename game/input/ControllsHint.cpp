/*
 * Shows the one of three groups that matches the current input set's type, checked again at each
 * Update.
 */
#include "game/input/ControllsHint.h"

#include "game/input/InputController.h"

#include <string>

namespace game {
namespace {

void Show(const eng::Handle<eng::GameObject>& group, bool visible) {
    // An unset group is skipped, and SetActive is called only on a change, because Update asks
    // every frame.
    if (eng::GameObject* object = group.Get(); object && object->ActiveSelf() != visible)
        object->SetActive(visible);
}

} // namespace

void ControllsHint::Describe(eng::TypeBuilder<ControllsHint>& t) {
    t.Field("containerPC", &ControllsHint::containerPC)
        .Field("containerXBOX", &ControllsHint::containerXBOX)
        .Field("containerPS", &ControllsHint::containerPS);
}

void ControllsHint::Awake() {
    // The group is chosen before the panel hides itself, so it already has one picked when first
    // shown.
    ShowCurrentGroup();
    gameObject()->SetActive(false);
}

void ControllsHint::Update() {
    ShowCurrentGroup();
}

void ControllsHint::ShowCurrentGroup() {
    InputController::Init();
    const std::string type =
        InputController::State().currentSet ? InputController::State().currentSet->inputType : std::string();
    const bool xbox = type == InputController::INPUT_TYPE_XBOX;
    const bool ps = type == InputController::INPUT_TYPE_PS;
    // The keyboard group is the fallback: it also serves when there is no current set.
    Show(containerPC, !xbox && !ps);
    Show(containerXBOX, xbox);
    Show(containerPS, ps);
}

} // namespace game
