/*
 * Feeds raw events to an InputSystem, runs frames through the rig and reads the snapshot back,
 * partly through the static Input and partly from the system itself. The cases cover events that
 * must be spread over two frames, movement against standing still, and the mapping between key
 * names and codes.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    testing::TestRig rig;
    // Must be declared after rig: members are initialised in this order, and the reference is
    // taken from it.
    InputSystem& input = rig.input();
};

TEST_F(InputTest, DownAndUpBetweenTwoFramesAreSeenInTwoFrames) {
    input.TouchDown(3, {100, 200});
    // Queued behind the down, it finds the touch still Began and waits for the second frame.
    input.TouchUp(3);
    rig.RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    rig.RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The third frame erases the Ended touch before it drains the queue.
    rig.RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchesMoveAndStandStillWithTheirOwnFingerIds) {
    input.TouchDown(1, {100, 100});
    input.TouchDown(2, {900, 1800});
    rig.RunFrames(1);
    input.TouchMove(1, {130, 90});
    rig.RunFrames(1);
    const Touch* first = input.FindTouch(1);
    const Touch* second = input.FindTouch(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->phase, TouchPhase::Moved);
    // 130 - 100 = 30 and 90 - 100 = -10.
    EXPECT_EQ(first->deltaPosition, glm::vec2(30, -10));
    EXPECT_EQ(second->phase, TouchPhase::Stationary);
    EXPECT_EQ(input.PointerFinger(), 1);  // the first finger down is the pointer
    EXPECT_EQ(Input::mousePosition(), glm::vec2(130, 90));
}

TEST_F(InputTest, KeyDownIsOneFrameAndHeldUntilReleased) {
    input.KeyDown(KeyCode::Escape);
    input.KeyUp(KeyCode::Escape);
    rig.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    rig.RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // The release waited a frame, and up and held change together: in the frame of GetKeyUp,
    // GetKey is already false.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(KeyNamesTest, ScriptNamesMapToKeys) {
    EXPECT_EQ(KeyFromName("Escape"), KeyCode::Escape);
    EXPECT_EQ(KeyFromName("Left"), KeyCode::LeftArrow);
    EXPECT_EQ(KeyFromName("q"), KeyCode::Q);
    EXPECT_EQ(KeyFromName("Nope"), KeyCode::None);
    EXPECT_EQ(KeyName(KeyCode::Z), "Z");
}

}  // namespace
}  // namespace engine
