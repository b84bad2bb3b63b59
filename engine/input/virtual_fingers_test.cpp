/*
 * Feeds keys, pad events and touches to the InputSystem, lets the rig run frames, and reads the
 * resulting touches back by finger id. Input given between two runs is seen together by the next
 * frame, so the tests place their RunFrames calls to choose what counts as simultaneous. The
 * distances checked come from frames of 1/30 second. Positions start from each finger's home,
 * (540, 480) below and (540, 1440) above, and phases are checked frame by frame because Began and
 * Ended each last a single frame.
 */
#include "engine/input/virtual_fingers.hpp"

#include <gtest/gtest.h>

#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

constexpr int kBottom = VirtualFingers::kFingerIds[0];
constexpr int kTop = VirtualFingers::kFingerIds[1];
// A device id that differs from the slot the pad gets (0), so mixing up the two would show.
constexpr int kPad = 7;

// The rig is declared first because the other two members are initialised from it. The InputSystem
// already exists when the fingers are provided, which gives the order of installation they need.
class VirtualFingersTest : public ::testing::Test {
protected:
    VirtualFingersTest() {
        rig.RegisterScene("Scenes/Empty", [](Scene&) {});
    }

    const Touch* TouchOf(int finger) { return input.FindTouch(finger); }
    // The extra frame after the key goes up lets the release take effect before the caller checks
    // anything.
    void Hold(KeyCode key, double seconds) {
        input.KeyDown(key);
        rig.RunSeconds(seconds);
        input.KeyUp(key);
        rig.RunFrames(1);
    }

    testing::TestRig rig;
    InputSystem& input = rig.input();
    VirtualFingers& fingers = rig.engine().Provide(std::make_unique<VirtualFingers>(rig.engine()));
};

// One push against one edge. Only the coordinate along the push changes; the other keeps its home
// value.
struct Confinement {
    ScreenHalf half;
    KeyCode move;
    glm::vec2 end;  // where a long push takes the finger
};

class VirtualFingerConfinementTest : public VirtualFingersTest, public ::testing::WithParamInterface<Confinement> {};

// Press and movement go down before the first frame, so the touch begins at once and is dragged to
// the edge while held.
TEST_P(VirtualFingerConfinementTest, AHeldFingerStaysInItsPlayersHalf) {
    const Confinement c = GetParam();
    const bool bottom = c.half == ScreenHalf::Bottom;
    const KeyCode press = bottom ? KeyCode::Space : KeyCode::Return;
    input.KeyDown(press);
    input.KeyDown(c.move);
    // Two seconds are 60 frames, ample for the longest way of 540 px: the drag test below covers
    // 600 px in 16. The finger is thus at rest against the edge by the last frame, as the
    // Stationary check needs.
    rig.RunSeconds(2);
    const Touch* touch = TouchOf(bottom ? kBottom : kTop);
    ASSERT_TRUE(touch);
    EXPECT_NEAR(touch->position.x, c.end.x, 1e-3);
    EXPECT_NEAR(touch->position.y, c.end.y, 1e-3);
    EXPECT_EQ(bottom, touch->position.y < kScreenHeight / 2);
    EXPECT_EQ(touch->phase, TouchPhase::Stationary);  // pushing against the edge moves nothing
}

// The inner limits 959 and 961 lie one pixel either side of the middle at 960, so the two fingers
// can never share a height.
INSTANTIATE_TEST_SUITE_P(EveryEdge, VirtualFingerConfinementTest,
                         ::testing::Values(Confinement{ScreenHalf::Bottom, KeyCode::W, {540, 959}},
                                           Confinement{ScreenHalf::Bottom, KeyCode::S, {540, 0}},
                                           Confinement{ScreenHalf::Bottom, KeyCode::A, {0, 480}},
                                           Confinement{ScreenHalf::Bottom, KeyCode::D, {1080, 480}},
                                           Confinement{ScreenHalf::Top, KeyCode::DownArrow, {540, 961}},
                                           Confinement{ScreenHalf::Top, KeyCode::UpArrow, {540, 1920}},
                                           Confinement{ScreenHalf::Top, KeyCode::LeftArrow, {0, 1440}}));

TEST_F(VirtualFingersTest, HoldingThePressAndMovingIsADragOfOneTouch) {
    Hold(KeyCode::A, 1);  // to the left edge, unpressed: no touch
    EXPECT_FALSE(TouchOf(kBottom));
    // The second press key of the bottom player; the other tests use Space.
    input.KeyDown(KeyCode::LeftShift);
    rig.RunFrames(1);
    ASSERT_TRUE(TouchOf(kBottom));
    EXPECT_EQ(TouchOf(kBottom)->phase, TouchPhase::Began);
    EXPECT_EQ(TouchOf(kBottom)->position, glm::vec2(0, 480));
    EXPECT_EQ(input.PointerFinger(), kBottom);  // the only finger down is the pointer, as a real touch is

    // The tuned figures: 300 px in a third of a second, 600 px in 16 frames, from the start speed on.
    input.KeyDown(KeyCode::D);
    // The first frame of movement runs at the start speed, so the step is that speed times 1/30
    // second.
    rig.RunFrames(1);
    EXPECT_EQ(TouchOf(kBottom)->phase, TouchPhase::Moved);
    EXPECT_NEAR(TouchOf(kBottom)->deltaPosition.x, VirtualFinger::kStartSpeed / 30, 1e-3);
    // With the frame above this makes 10 frames, a third of a second.
    rig.RunFrames(9);
    EXPECT_GE(TouchOf(kBottom)->position.x, 300);
    // 16 frames in all. The upper bound of 700 keeps the acceleration from being tuned too fast.
    rig.RunFrames(6);
    EXPECT_GE(TouchOf(kBottom)->position.x, 600);
    EXPECT_LT(TouchOf(kBottom)->position.x, 700);
    // The finger stops in the frame after the key goes up, without coasting, while Shift still
    // holds the touch.
    input.KeyUp(KeyCode::D);
    rig.RunFrames(1);
    const float released = TouchOf(kBottom)->position.x;
    EXPECT_EQ(TouchOf(kBottom)->phase, TouchPhase::Stationary);

    input.KeyUp(KeyCode::LeftShift);
    // An ended touch can still be found for one frame, at the place where it was let go, and is
    // gone in the next.
    rig.RunFrames(1);
    ASSERT_TRUE(TouchOf(kBottom));
    EXPECT_EQ(TouchOf(kBottom)->phase, TouchPhase::Ended);
    EXPECT_EQ(TouchOf(kBottom)->position.x, released);
    rig.RunFrames(1);
    EXPECT_FALSE(TouchOf(kBottom));
}

TEST_F(VirtualFingersTest, AKeyTapPressesForOneFrameAndATouchOfTheMouseStaysApart) {
    input.TouchDown(0, {100, 100});
    input.KeyDown(KeyCode::Space);
    // Down and up both arrive before a frame has run. The tap must still give a whole touch: Began
    // in this frame, Ended in the next.
    input.KeyUp(KeyCode::Space);
    rig.RunFrames(1);
    ASSERT_TRUE(TouchOf(0) && TouchOf(kBottom));
    EXPECT_EQ(TouchOf(kBottom)->phase, TouchPhase::Began);
    // The mouse's touch stays the pointer although a second finger is down.
    EXPECT_EQ(input.PointerFinger(), 0);
    rig.RunFrames(1);
    EXPECT_EQ(TouchOf(kBottom)->phase, TouchPhase::Ended);
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Stationary);
}

TEST_F(VirtualFingersTest, FingerKeysAreHiddenFromTheGameAndTheComputersSideHasNoFinger) {
    bool topPerson = false;
    // The callback reads the local by reference, so each later change of topPerson counts from the
    // next frame.
    fingers.SetTopPlayedByPerson([&] { return topPerson; });
    input.KeyDown(KeyCode::W);
    input.KeyDown(KeyCode::LeftArrow);
    input.KeyDown(KeyCode::Return);
    input.KeyDown(KeyCode::Escape);
    rig.RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));  // against the computer the arrows are the game's
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(TouchOf(kTop));
    EXPECT_FALSE(fingers.finger(ScreenHalf::Top).Visible(rig.engine().clock().realtime));

    // The arrow and Return are still down from before. Once the top finger is on, the held Return
    // begins its touch without a new key press, and both keys vanish from the game.
    topPerson = true;
    rig.RunFrames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    ASSERT_TRUE(TouchOf(kTop));
    EXPECT_EQ(TouchOf(kTop)->phase, TouchPhase::Began);

    topPerson = false;  // back to the computer in the middle of a press: the touch is cancelled
    rig.RunFrames(1);
    ASSERT_TRUE(TouchOf(kTop));
    EXPECT_EQ(TouchOf(kTop)->phase, TouchPhase::Canceled);
}

TEST_F(VirtualFingersTest, AFingerShowsFromItsFirstUseUntilFiveIdleSecondsOrTheNextScene) {
    const VirtualFinger& bottom = fingers.finger(ScreenHalf::Bottom);
    // Read anew at each check, because visibility depends on the time passed since the last use.
    auto now = [this] { return rig.engine().clock().realtime; };
    rig.RunSeconds(1);
    EXPECT_FALSE(bottom.Visible(now()));
    Hold(KeyCode::D, 0.5);
    EXPECT_TRUE(bottom.Visible(now()));
    // Idle time is now about 4.83 seconds, counting the last frame of Hold; the 0.3 below takes it
    // past five.
    rig.RunSeconds(4.8);
    EXPECT_TRUE(bottom.Visible(now()));
    rig.RunSeconds(0.3);
    EXPECT_FALSE(bottom.Visible(now()));

    Hold(KeyCode::D, 0.5);
    // Makes sure the finger has left its home, or the position check after the scene load would
    // prove nothing.
    EXPECT_NE(bottom.position().x, 540);
    rig.LoadScene("Scenes/Empty");
    EXPECT_FALSE(bottom.Visible(now()));
    EXPECT_EQ(bottom.position(), VirtualFinger::Home(ScreenHalf::Bottom));
}

TEST_F(VirtualFingersTest, ControllersTakeTheFirstFreeSlotAndDriveThatPlayersFinger) {
    // Slots fill in the order of arrival: device 7 takes slot 0 and device 8 slot 1.
    input.PadAdded(kPad);
    input.PadAdded(8);
    input.PadAxisMoved(8, PadAxis::LeftY, -1);  // full tilt down: the top finger sweeps at top speed
    input.PadButtonDown(8, PadButton::A);
    rig.RunFrames(1);
    ASSERT_TRUE(input.PadInSlot(0) && input.PadInSlot(1));
    EXPECT_EQ(input.PadInSlot(1)->deviceId, 8);
    ASSERT_TRUE(TouchOf(kTop));
    EXPECT_FALSE(TouchOf(kBottom));
    // One frame at full tilt from the home height of 1440. Unlike a key, the stick starts at top
    // speed.
    EXPECT_NEAR(TouchOf(kTop)->position.y, 1440 - VirtualFinger::kTopSpeed / 30, 1e-3);

    // Slot 0 is freed and taken by device 9 before a frame runs; device 8 must not move down into
    // it.
    input.PadRemoved(kPad);
    input.PadAdded(9);
    input.PadButtonDown(9, PadButton::DPadRight);
    input.PadButtonDown(9, PadButton::A);
    rig.RunFrames(1);
    EXPECT_EQ(input.PadInSlot(1)->deviceId, 8);  // the second stays the top player's
    EXPECT_EQ(input.PadInSlot(0)->deviceId, 9);
    ASSERT_TRUE(TouchOf(kBottom));
    EXPECT_GT(TouchOf(kBottom)->position.x, 540);
}

TEST_F(VirtualFingersTest, AControllerRemovedMidPressReleasesTheFingerAndNothingSticks) {
    input.PadAdded(kPad);
    input.PadButtonDown(kPad, PadButton::A);
    input.PadButtonDown(kPad, PadButton::Start);
    // The stick is left tilted, so a tilt that outlived its pad would keep moving the finger in
    // the check below.
    input.PadAxisMoved(kPad, PadAxis::LeftX, 0.8f);
    rig.RunFrames(3);
    ASSERT_TRUE(TouchOf(kBottom));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));  // Start is Escape

    input.PadRemoved(kPad);
    rig.RunFrames(1);
    ASSERT_TRUE(TouchOf(kBottom));
    EXPECT_EQ(TouchOf(kBottom)->phase, TouchPhase::Canceled);  // no click on what was under it
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.PadInSlot(0));

    // Taken after the frame that handled the removal, so that any later drift shows as a
    // difference.
    const glm::vec2 left = fingers.finger(ScreenHalf::Bottom).position();
    rig.RunSeconds(1);
    EXPECT_FALSE(TouchOf(kBottom));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(fingers.finger(ScreenHalf::Bottom).position(), left);  // the stick's tilt went with its pad

    // Buttons of a pad that is gone are ignored, and the same pad plugged in again starts afresh.
    input.PadButtonDown(kPad, PadButton::A);
    rig.RunFrames(1);
    EXPECT_FALSE(TouchOf(kBottom));
    // Button A was down when the pad left and was pressed again while it was away; neither press
    // may survive into the new connection.
    input.PadAdded(kPad);
    rig.RunFrames(1);
    ASSERT_TRUE(input.PadInSlot(0));
    EXPECT_FALSE(input.PadInSlot(0)->Held(PadButton::A));
    EXPECT_FALSE(TouchOf(kBottom));
}

TEST_F(VirtualFingersTest, AKeyStillHoldingThePressKeepsTheTouchWhenThePadGoes) {
    input.PadAdded(kPad);
    input.PadButtonDown(kPad, PadButton::A);
    input.KeyDown(KeyCode::Space);
    // Two frames take the touch past Began, so Stationary at the end shows the same touch going
    // on, not a new one.
    rig.RunFrames(2);
    input.PadRemoved(kPad);
    rig.RunFrames(1);
    ASSERT_TRUE(TouchOf(kBottom));
    EXPECT_EQ(TouchOf(kBottom)->phase, TouchPhase::Stationary);
}

}  // namespace
}  // namespace engine
