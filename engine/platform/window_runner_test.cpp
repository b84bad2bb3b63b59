// The window's events as the game sees them, on SDL's dummy video driver (no display needed).
#include "engine/platform/window_runner.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

class PauseRecorder : public Component {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

std::unique_ptr<WindowRunner> OpenDummyWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    return WindowRunner::Open("test");
}

class WindowRunnerTest : public ::testing::Test {
protected:
    WindowRunnerTest() {
        if (window) window->Attach(rig.engine());
    }

    void Push(SDL_Event event) { SDL_PushEvent(&event); }
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion = {type, 0, 0, which, SDL_BUTTON_LMASK, x, y, 0, 0};
        } else {
            e.button = {type, 0, 0, which, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
        }
        Push(e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        Push(e);
    }
    void WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    }
    // The queued events, then one frame.
    void Step() {
        ASSERT_TRUE(window->HandleEvents());
        rig.RunFrames(1);
    }
    const Touch* TouchOf(int finger) { return rig.input().FindTouch(finger); }

    std::unique_ptr<WindowRunner> window = OpenDummyWindow();  // made before the engine, gone after it
    testing::TestRig rig;
};

TEST_F(WindowRunnerTest, TouchesGetTheLowestFreeIdAndLogicalPositions) {
    ASSERT_TRUE(window);
    Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f);  // window points (270, 240) of 540 x 960
    Finger(SDL_FINGERDOWN, 2002, 0.1f, 0.9f);
    Step();
    ASSERT_TRUE(TouchOf(1) && TouchOf(2));
    EXPECT_EQ(TouchOf(1)->position, glm::vec2(540, 1440));  // y counts up from the bottom
    EXPECT_NEAR(TouchOf(2)->position.x, 108, 1e-3);
    EXPECT_NEAR(TouchOf(2)->position.y, 192, 1e-3);

    Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f);
    Step();
    Finger(SDL_FINGERDOWN, 3003, 0.5f, 0.5f);
    Step();
    ASSERT_TRUE(TouchOf(1));
    EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Began);  // the new finger took the freed id
    EXPECT_EQ(TouchOf(2)->phase, TouchPhase::Stationary);
    EXPECT_EQ(rig.input().touches().size(), 2u);
}

TEST_F(WindowRunnerTest, AWideWindowLetterboxesTouches) {
    ASSERT_TRUE(window);
    // Video restarts with each runner, so its window is the first one. Bars of 270 points left and right:
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 1080, 960);
    Finger(SDL_FINGERDOWN, 1, 0.25f, 1.0f);
    Finger(SDL_FINGERDOWN, 2, 0.05f, 0.0f);  // on the left bar: clamped to the screen's edge
    Step();
    ASSERT_TRUE(TouchOf(1) && TouchOf(2));
    EXPECT_EQ(TouchOf(1)->position, glm::vec2(0, 0));
    EXPECT_EQ(TouchOf(2)->position, glm::vec2(0, 1920));
}

TEST_F(WindowRunnerTest, MouseIsFingerZeroAndSyntheticEventsAreIgnored) {
    ASSERT_TRUE(window);
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID);   // a mouse event made from a touch
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // a touch made from the mouse
    Step();
    EXPECT_TRUE(rig.input().touches().empty());

    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Step();
    ASSERT_TRUE(TouchOf(0));
    EXPECT_EQ(TouchOf(0)->position, glm::vec2(540, 960));
    EXPECT_TRUE(rig.input().PointerDown());
    Mouse(SDL_MOUSEMOTION, 280, 480);
    Step();
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Moved);
    Mouse(SDL_MOUSEBUTTONUP, 280, 480);
    Mouse(SDL_MOUSEMOTION, 300, 480);  // no button held: no touch
    Step();
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Ended);
    rig.RunFrames(1);
    EXPECT_TRUE(rig.input().touches().empty());
}

TEST_F(WindowRunnerTest, EscapeAndTheBackKeyAreOneKey) {
    ASSERT_TRUE(window);
    Key(SDL_KEYDOWN, SDLK_AC_BACK);
    Step();
    EXPECT_TRUE(rig.input().GetKeyDown(KeyCode::Escape));
    Key(SDL_KEYUP, SDLK_AC_BACK);
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_q);
    Step();
    EXPECT_TRUE(rig.input().GetKeyUp(KeyCode::Escape));
    Step();
    EXPECT_TRUE(rig.input().GetKeyDown(KeyCode::Escape));  // pressed again, seen in the next frame
    EXPECT_TRUE(rig.input().GetKeyDown(KeyCode::Q));
}

TEST_F(WindowRunnerTest, TheShiftKeysAreTwoKeys) {
    ASSERT_TRUE(window);
    Key(SDL_KEYDOWN, SDLK_LSHIFT);
    Key(SDL_KEYDOWN, SDLK_RSHIFT);
    Step();
    EXPECT_TRUE(rig.input().GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(rig.input().GetKeyDown(KeyCode::RightShift));
}

// A controller of SDL's own virtual joystick driver: no hardware needed.
TEST_F(WindowRunnerTest, AControllerPluggedInDuringTheRunIsAPadUntilItIsUnplugged) {
    ASSERT_TRUE(window);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // the dummy window never has the focus
    if (!window->StartControllers()) GTEST_SKIP() << "no game controller support here";
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_TRUE(joystick) << SDL_GetError();
    Step();
    const Pad* pad = rig.input().PadInSlot(0);
    ASSERT_TRUE(pad);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away: up
    Step();
    Step();
    pad = rig.input().PadInSlot(0);
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->Held(PadButton::Start));
    EXPECT_TRUE(rig.input().GetKey(KeyCode::Escape));
    EXPECT_EQ(pad->stick, glm::vec2(0, 1));

    SDL_JoystickClose(joystick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    Step();
    Step();
    EXPECT_FALSE(rig.input().PadInSlot(0));
    EXPECT_FALSE(rig.input().GetKey(KeyCode::Escape));
}

TEST_F(WindowRunnerTest, LosingFocusLiftsEverythingPausesOnceAndSaves) {
    ASSERT_TRUE(window);
    auto& recorder = GameObject::Create("Recorder").AddComponent<PauseRecorder>();
    rig.settings().SetInt("sonido", 0);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    Key(SDL_KEYDOWN, SDLK_SPACE);
    Step();
    Finger(SDL_FINGERDOWN, 2, 0.2f, 0.2f);  // still queued when the focus goes
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_Event{SDL_APP_WILLENTERBACKGROUND});
    Step();
    EXPECT_EQ(recorder.pauses, std::vector<bool>{true});
    EXPECT_EQ(SettingsStore(rig.dataDir() / "settings.json").GetInt("sonido", -1), 0);
    EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Canceled);
    EXPECT_FALSE(rig.input().GetKey(KeyCode::Space));
    rig.RunFrames(2);
    EXPECT_TRUE(rig.input().touches().empty());  // the queued finger was lifted as well

    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Push(SDL_Event{SDL_APP_DIDENTERFOREGROUND});
    Step();
    EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));
    // A finger after coming back starts again from id 1.
    Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    Step();
    EXPECT_TRUE(TouchOf(1));
}

}  // namespace
}  // namespace engine
