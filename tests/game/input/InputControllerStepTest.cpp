// The facade's per-frame step on the Game object: it runs before every other component, in the physics phase
// and the frame phase alike, and a second step in the same frame (a second Game object's, before it removes
// itself) must not wipe the edges the first one found.
#include "InputRig.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/input/InputController.h"
#include "game/types/GameTypes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::InputController;

// A reader of the logical "up" (from a pad's D-pad) with the default execution order, as menu navigation is.
class UpReader : public eng::Component {
public:
    std::vector<int64_t> fixedFrames;
    std::vector<int64_t> updateFrames;

protected:
    void FixedUpdate() override {
        if (InputController::GetButtonDown(InputController::BUTTON_DPAD_UP))
            fixedFrames.push_back(eng::Time::frameCount(services()));
    }
    void Update() override {
        if (InputController::GetButtonDown(InputController::BUTTON_DPAD_UP))
            updateFrames.push_back(eng::Time::frameCount(services()));
    }
};

class InputControllerStepTest : public input_rig::InputRigTest {};

TEST_F(InputControllerStepTest, ReadersSeeThisFramesEdgesInEveryPhase) {
    struct Case {
        int gameObjects;
        float timeScale; // 0: paused, no physics steps
    };
    for (const Case c : {Case{1, 1.0f}, Case{2, 1.0f}, Case{1, 0.0f}, Case{2, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.gameObjects << " Game objects, time scale " << c.timeScale);
        NewRun();
        input_rig::NamedPad pad("Test Pad");
        ASSERT_TRUE(pad.Attached()) << SDL_GetError();
        // The reader is made first, so creation order alone would run it before the step.
        eng::GameObject* menu = engine->world().CreateObject("Menu");
        auto* reader = menu->AddComponent<UpReader>();
        std::vector<eng::GameObject*> games;
        for (int i = 0; i < c.gameObjects; ++i)
            games.push_back(AddGame());
        eng::Time::SetTimeScale(services(), c.timeScale);
        Frame();
        pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
        Frame();
        const int64_t pressFrame = eng::Time::frameCount(services());
        Frames(3);
        pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
        Frames(2);
        EXPECT_EQ(reader->updateFrames, std::vector<int64_t>{pressFrame});
        EXPECT_EQ(reader->fixedFrames,
                  c.timeScale > 0 ? std::vector<int64_t>{pressFrame} : std::vector<int64_t>{});
        eng::Time::SetTimeScale(services(), 1.0f);
        engine->world().Destroy(menu);
        for (eng::GameObject* game : games)
            engine->world().Destroy(game);
        Frame();
    }
}

TEST_F(InputControllerStepTest, IsRegisteredToBeAddedFromData) {
    game::RegisterGameTypes();
    const eng::TypeInfo* info = eng::TypeRegistry::Find(game::InputControllerStep::TYPE_NAME);
    ASSERT_NE(info, nullptr);
    EXPECT_LT(info->executionOrder, 0);
}

} // namespace
