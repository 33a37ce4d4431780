// Fingers on the screen: phases frame by frame, small reused ids, positions in screen pixels, pointers.
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTestEvents.h"

#include <gtest/gtest.h>

using namespace eng;
using input_test::FingerEvent;

namespace {

// Tests queue finger events, call Frame to let them take effect, and read touches or pointers.
// Finger positions arrive as fractions and are expected in pixels of an 800 by 600 screen.
class TouchTest : public ::testing::Test {
protected:
    TouchTest() { input.SetScreenSize(800, 600); }
    void Frame() { input.BeginFrame(++frame); }

    InputSystem input;
    // The input system as a world provides it to its components.
    eng::Services registry = [this] {
        eng::Services s;
        s.Provide(&input);
        return s;
    }();
    const eng::Services& services() const { return registry; }
    int64_t frame = 0;
};

TEST_F(TouchTest, FingerGoesThroughBeganMovedStationaryEndedThenIsGone) {
    input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1001, 0.25f, 0.5f));
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // SDL's own id for this finger is 1001. The engine gives out small ids instead, starting from
    // 0.
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(200, 300));

    input.HandleEvent(FingerEvent(SDL_FINGERMOTION, 1001, 0.5f, 0.5f));
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(400, 300));

    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    // The finger lifts at a new height, and that position must count: 0.75 * 600 = 450. The touch
    // stays listed for this one frame as Ended and is gone in the next.
    input.HandleEvent(FingerEvent(SDL_FINGERUP, 1001, 0.5f, 0.75f));
    Frame();
    ASSERT_EQ(Input::TouchCount(services()), 1);
    EXPECT_EQ(Input::GetTouch(services(), 0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(services(), 0).position, Vec2(400, 450));

    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.GetTouch(0).fingerId, -1) << "out of range reads as no finger";
}

// The release waits a frame when the finger went down since the last one, so a quick touch still
// shows both Began and Ended.
TEST_F(TouchTest, TouchBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
    input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
    input.HandleEvent(FingerEvent(SDL_FINGERUP, 5, 0.1f, 0.1f));
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(TouchTest, FingerIdsAreTheLowestFreeAndPointersListEveryFinger) {
    input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 900, 0.1f, 0.1f));
    input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 901, 0.2f, 0.2f));
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);

    input.HandleEvent(FingerEvent(SDL_FINGERUP, 900, 0.1f, 0.1f));
    Frame();
    // Two frames are needed: the first still lists finger 900 as Ended, and only the second drops
    // it and frees its id 0.
    Frame();
    input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 902, 0.375f, 0.375f));
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    // The new finger takes id 0 but stands behind the older one, which keeps id 1. An index into
    // the touches is therefore not a finger id.
    EXPECT_EQ(input.GetTouch(1).fingerId, 0) << "the first finger's id is free again";

    ASSERT_EQ(input.Pointers().size(), 2u) << "no mouse has been seen";
    const Pointer& held = input.Pointers()[0];
    const Pointer& fresh = input.Pointers()[1];
    EXPECT_FALSE(held.isMouse);
    EXPECT_EQ(held.id, 1);
    EXPECT_TRUE(held.held && !held.down && !held.up);
    EXPECT_EQ(fresh.id, 0);
    EXPECT_TRUE(fresh.down && fresh.held);
    // 0.375 * 800 = 300 and 0.375 * 600 = 225. The fraction is exact in binary, so comparing for
    // equality works.
    EXPECT_EQ(fresh.position, Vec2(300, 225));
}

} // namespace
