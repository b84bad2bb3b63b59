/*
 * Drives a three-state machine through a test rig's frames: Idle waits for the "cerrar" trigger,
 * Cerrar runs a one-second clip, and Done follows at the clip's end. The clip reports back through
 * lambdas that write the fixture's sampled value and count endEvents, so a test sets parameters,
 * runs frames, then reads those fields or the current state. The looping test builds a second
 * animator of its own.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    // Declaration order matters: AddAnimator uses rig and object, so both must be initialised
    // before animator.
    testing::TestRig rig;
    GameObject& object = GameObject::Create("animated");
    Animator& animator = AddAnimator();
    int endEvents = 0;
    float sampled = -1;

    Animator& AddAnimator() {
        Engine::BuildScope scope(rig.engine());
        auto close = std::make_shared<AnimationClip>("cerrar", 1.0f);
        close->Float({{0, 0}, {1, 10}}, [this](const float& v) { sampled = v; });
        close->Event(1.0f, [this] { ++endEvents; });
        auto& a = object.AddComponent<Animator>();
        a.AddParameter("velCerrar", ParameterType::Float, 1);
        a.AddParameter("cerrar", ParameterType::Trigger);
        a.AddState("Idle", nullptr);
        a.AddState("Cerrar", close, 1, "velCerrar");
        a.AddState("Done", nullptr);
        a.AddTransition("Idle", "Cerrar", {{"cerrar"}});
        // With no conditions, the exit time alone decides: the state is left once its normalized
        // time reaches 1.
        a.AddTransition("Cerrar", "Done", {}, true, 1);
        return a;
    }
};

TEST_F(AnimatorTest, TriggerStartsTheClipWhichSamplesItsTrack) {
    rig.RunFrames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetTrigger("cerrar");
    rig.RunSeconds(0.5);
    EXPECT_TRUE(animator.IsInState("Cerrar"));
    // The tolerance is far below the 0.33 that one frame adds at 30 frames a second, so a start
    // one frame late would fail.
    EXPECT_NEAR(sampled, 5, 0.01);
}

TEST_F(AnimatorTest, EndEventFiresExactlyOnceAtAnySpeed) {
    // At 0.7 a frame moves the playhead by about 0.0233, so the 43rd would overshoot to 1.003
    // rather than land on the event at 1.
    for (float speed : {1.0f, 0.7f, 2.5f, 3.0f}) {
        object.SetActive(false);
        object.SetActive(true);  // restarts the default state and resets the parameters
        endEvents = 0;
        animator.SetFloat("velCerrar", speed);
        animator.SetTrigger("cerrar");
        rig.RunSeconds(3);
        EXPECT_EQ(endEvents, 1) << "speed " << speed;
        EXPECT_TRUE(animator.IsInState("Done"));
    }
}

TEST_F(AnimatorTest, SpeedParameterScalesTheClip) {
    animator.SetFloat("velCerrar", 2);
    animator.SetTrigger("cerrar");
    // At speed 2 the playhead is at 0.8 after 0.4 s and passes the end at 0.5 s.
    rig.RunSeconds(0.4);
    EXPECT_EQ(endEvents, 0);
    rig.RunSeconds(0.2);
    EXPECT_EQ(endEvents, 1);
}

TEST_F(AnimatorTest, ScaledAnimatorStandsStillAtTimeScaleZeroUnscaledOneRuns) {
    animator.SetTrigger("cerrar");
    rig.RunFrames(1);
    Time::SetTimeScale(0);
    rig.RunSeconds(2);
    EXPECT_EQ(endEvents, 0);
    animator.updateMode = Animator::UpdateMode::UnscaledTime;
    rig.RunSeconds(1.1);
    EXPECT_EQ(endEvents, 1);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsOnEveryLoop) {
    auto loop = std::make_shared<AnimationClip>("tick", 0.5f, true);
    int ticks = 0;
    loop->Event(0.25f, [&] { ++ticks; });
    GameObject& other = GameObject::Create("loop");
    auto& a = other.AddComponent<Animator>();
    a.AddState("Tick", loop);
    // Enabling enters the default state, and Tick was added only after the component; toggling
    // gives an enabling that finds it.
    a.SetEnabled(false);
    a.SetEnabled(true);
    rig.RunSeconds(2);
    // The event is passed at 0.25, 0.75, 1.25 and 1.75 s.
    EXPECT_EQ(ticks, 4);
}

TEST_F(AnimatorTest, AnyStateTransitionAndUnknownParameter) {
    animator.AddParameter("reset", ParameterType::Trigger);
    animator.AddAnyStateTransition("Idle", {{"reset"}});
    animator.SetTrigger("cerrar");
    // The machine must have left Idle first, or the check after the reset would hold without any
    // transition.
    rig.RunFrames(2);
    animator.SetTrigger("reset");
    rig.RunFrames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetTrigger("missing");  // logged, nothing else
    EXPECT_FALSE(animator.GetBool("missing"));
}

}  // namespace
}  // namespace engine
