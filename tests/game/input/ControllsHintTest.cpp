// The controls hint: hidden when it first wakes, and once shown exactly one group, the one of the device in
// use, kept in step frame by frame.
#include "InputRig.h"

#include "game/input/ControllsHint.h"
#include "game/input/InputController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ControllsHint;
using game::InputController;

class ControllsHintTest : public input_rig::InputRigTest {
protected:
    // Built inactive so that its groups are set before it wakes, as a scene sets them.
    ControllsHint* MakeHint() {
        eng::World& world = engine->world();
        hint = world.CreateObject("Hint");
        hint->SetActive(false);
        auto* component = hint->AddComponent<ControllsHint>();
        component->containerPC = world.CreateObject("PC", hint);
        component->containerXBOX = world.CreateObject("XBOX", hint);
        component->containerPS = world.CreateObject("PS", hint);
        hint->SetActive(true);
        return component;
    }
    // The one group shown, or "" when not exactly one is.
    std::string Shown(const ControllsHint& component) {
        std::string shown;
        int count = 0;
        for (const auto* group : {&component.containerPC, &component.containerXBOX, &component.containerPS}) {
            if ((*group)->ActiveSelf()) {
                shown = (*group)->Name();
                ++count;
            }
        }
        return count == 1 ? shown : "";
    }

    eng::GameObject* hint = nullptr;
};

TEST_F(ControllsHintTest, HidesItselfThenShowsTheGroupOfTheDeviceInUse) {
    input_rig::NamedPad pad("Test Pad", input_rig::SONY_VENDOR, input_rig::DUALSHOCK4_PRODUCT);
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    AddGame();
    ControllsHint* component = MakeHint();
    EXPECT_FALSE(hint->ActiveSelf()) << "the hint starts hidden";
    EXPECT_EQ(Shown(*component), "PC");

    hint->SetActive(true);
    Frame();
    EXPECT_EQ(Shown(*component), "PC");
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    ASSERT_EQ(InputController::State().currentSet->inputType, "ps");
    EXPECT_EQ(Shown(*component), "PS");

    InputController::SetInputSet(*InputController::GetInputSet(InputController::INPUT_TYPE_XBOX));
    Frame();
    EXPECT_EQ(Shown(*component), "XBOX");
    Tap(SDLK_RETURN);
    EXPECT_EQ(Shown(*component), "PC");
}

} // namespace
