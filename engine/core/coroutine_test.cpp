/*
 * Checks when coroutines start, resume and end by letting them write a log of step names tagged
 * with frame numbers. Sequencer supplies the coroutines, and the fixture puts one on an active
 * object driven by a test rig. The tests start coroutines, advance the rig by frames or seconds,
 * and compare the log. The expected numbers rest on a step of 1/30 s, so one second is 30 frames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

// A component whose coroutines write what they reach, with the frame number.
class Sequencer : public Component {
public:
    std::vector<std::string> log;

    // Tags the step with the current frame, so a wait that ends in frame 30 logs "scaled@30".
    void Mark(const std::string& step) { log.push_back(step + "@" + std::to_string(Time::frameCount())); }

    Co Scaled(float seconds) {
        Mark("begin");
        co_await WaitForSeconds(seconds);
        Mark("scaled");
    }
    Co Realtime(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        Mark("real");
    }
    Co Inner() {
        Mark("inner-begin");
        co_await NextFrame();
        Mark("inner-end");
    }
    Co Outer() {
        Mark("outer-begin");
        co_await Inner();
        Mark("outer-after-inner");
        co_await Inner();
        Mark("outer-end");
    }
    Co Forever() {
        for (;;) {
            co_await WaitForSeconds(0.1f);
            Mark("tick");
        }
    }
    // Both parameters are taken by value so that they live in the coroutine's frame: a reference
    // to a temporary label would dangle by the time the wait ends.
    Co After(Wait wait, std::string label) {
        co_await wait;
        Mark(label);
    }
    Co EndOfFrameThenNext() {
        co_await EndOfFrame();
        Mark("end-of-frame");
        co_await NextFrame();
        Mark("next");
    }
};

class CoroutineTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the rig exists before the object and its
    // component are created.
    testing::TestRig rig;
    GameObject& object = GameObject::Create("o");
    Sequencer& seq = object.AddComponent<Sequencer>();
};

TEST_F(CoroutineTest, RunsAtOnceUpToTheFirstWait) {
    seq.StartCoroutine(seq.Scaled(1));
    EXPECT_EQ(seq.log, std::vector<std::string>{"begin@0"});
}

TEST_F(CoroutineTest, WaitForSecondsEndsOnTheFrameThatReachesTheTime) {
    seq.StartCoroutine(seq.Scaled(1));
    // After 29 frames the clock stands at 29/30 s, just short of the target, so only "begin" is
    // logged.
    rig.RunFrames(29);
    EXPECT_EQ(seq.log.size(), 1u);
    rig.RunFrames(1);
    EXPECT_EQ(seq.log.back(), "scaled@30");
}

TEST_F(CoroutineTest, ZeroSecondWaitLastsOneFrame) {
    seq.StartCoroutine(seq.Scaled(0));
    EXPECT_EQ(seq.log.size(), 1u);
    rig.RunFrames(1);
    EXPECT_EQ(seq.log.back(), "scaled@1");
}

TEST_F(CoroutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealtimeWaitsRun) {
    seq.StartCoroutine(seq.Scaled(0.5f));
    seq.StartCoroutine(seq.Realtime(0.5f));
    Time::SetTimeScale(0);
    rig.RunSeconds(2);
    EXPECT_EQ(seq.log, (std::vector<std::string>{"begin@0", "real@15"}));
    Time::SetTimeScale(1);
    rig.RunSeconds(0.5);
    // Scaled time stood at 0 for the first 60 frames, so the whole half second was still to run:
    // 60 + 15 = 75.
    EXPECT_EQ(seq.log.back(), "scaled@75");
}

TEST_F(CoroutineTest, NestedCoroutinesRunInsideTheirCaller) {
    seq.StartCoroutine(seq.Outer());
    rig.RunFrames(3);
    // When Inner ends in frame 1, Outer goes on within the same resume, so the second Inner also
    // begins in frame 1. The third frame adds nothing.
    EXPECT_EQ(seq.log, (std::vector<std::string>{"outer-begin@0", "inner-begin@0", "inner-end@1",
                                                 "outer-after-inner@1", "inner-begin@1", "inner-end@2",
                                                 "outer-end@2"}));
}

TEST_F(CoroutineTest, EndOfFrameResumesInTheSameFrameAndNextFrameInTheFollowingOne) {
    rig.RunFrames(1);
    // Started between frames, after the end of frame 1 has passed, so the first end-of-frame point
    // it meets is that of frame 2.
    seq.StartCoroutine(seq.EndOfFrameThenNext());
    rig.RunFrames(2);
    EXPECT_EQ(seq.log, (std::vector<std::string>{"end-of-frame@2", "next@3"}));
}

TEST_F(CoroutineTest, WaitsEndingInOneFrameResumeInTheOrderTheyStarted) {
    // All three end in frame 3 (0.1 s), each kind of wait from its own queue.
    seq.StartCoroutine(seq.After(WaitForSeconds(0.1f), "scaled"));
    rig.RunFrames(1);
    // Begun at 1/30 s, it is due at about 0.083 s: frame 2 (0.067 s) is too early and frame 3 (0.1
    // s) reaches it.
    seq.StartCoroutine(seq.After(WaitForSecondsRealtime(0.05f), "real"));
    rig.RunFrames(1);
    seq.StartCoroutine(seq.After(NextFrame(), "next"));
    rig.RunFrames(2);
    // The scheduler gathers next-frame waits first, then scaled, then realtime. Only its sort by
    // start order gives this sequence.
    EXPECT_EQ(seq.log, (std::vector<std::string>{"scaled@3", "real@3", "next@3"}));
}

TEST_F(CoroutineTest, TimedWaitsEndInTheOrderOfTheirEndsAndNeverInTheFrameTheyBegan) {
    // Each wait begins in the Update of its frame: shorter ones after longer ones, and zero-second ones
    // whose end the clock has already reached.
    struct Planned {
        std::uint64_t frame;
        Wait wait;
        std::string label;
    };
    struct Planner : Component {
        Sequencer* seq = nullptr;
        std::vector<Planned> plan;
        // Update runs before the timed waits are resumed, so a zero-second wait begun here is
        // already due by the clock in the same frame. The scheduler's check of the starting frame
        // holds it until the next.
        void Update() override {
            for (const Planned& p : plan)
                if (p.frame == Time::frameCount()) seq->StartCoroutine(seq->After(p.wait, p.label));
        }
    };
    auto& planner = GameObject::Create("planner").AddComponent<Planner>();
    planner.seq = &seq;
    planner.plan = {{1, WaitForSeconds(1), "long"},
                    {5, WaitForSeconds(0.2f), "short"},
                    {7, WaitForSeconds(0.5f), "middle"},
                    {12, WaitForSeconds(0), "zero"},
                    {20, WaitForSecondsRealtime(0), "zero-real"}};
    rig.RunSeconds(1.5);
    // Each end is the starting frame plus the wait in frames: 5 + 6 = 11, 7 + 15 = 22 and 1 + 30 =
    // 31. The zero waits of frames 12 and 20 take one frame each.
    EXPECT_EQ(seq.log, (std::vector<std::string>{"short@11", "zero@13", "zero-real@21", "middle@22", "long@31"}));
}

TEST_F(CoroutineTest, AStoppedCoroutineLeavesNothingBehindForTheOneAfterIt) {
    const CoroutineId stopped = seq.StartCoroutine(seq.After(WaitForSeconds(0.1f), "stopped"));
    seq.StopCoroutine(stopped);
    rig.RunFrames(1);  // its entry is free for the next coroutine
    // This coroutine can reuse the stopped one's entry while the old 0.1 s wait is still queued.
    // The entry's wait serial has moved on, so that wait must not resume it early.
    seq.StartCoroutine(seq.After(WaitForSeconds(0.5f), "later"));
    // The handle's id no longer matches the entry's, so the new coroutine keeps running and ends
    // in frame 1 + 15 = 16.
    seq.StopCoroutine(stopped);  // a stale handle
    rig.RunSeconds(1);
    EXPECT_EQ(seq.log, (std::vector<std::string>{"later@16"}));
}

TEST_F(CoroutineTest, WaitsOfThousandsOfStoppedCoroutinesDoNotHoldBackTheOthers) {
    // Like a scene unloaded: most timed waits end with their coroutines, the few left go on in time.
    GameObject& crowd = GameObject::Create("crowd");
    Sequencer& many = crowd.AddComponent<Sequencer>();
    // 3000 exceeds the 1024 stale waits below which the scheduler doesn't bother to purge its
    // queues, so stopping them all exercises that path.
    for (int i = 0; i < 3000; ++i) many.StartCoroutine(many.After(WaitForSeconds(0.5f), "many"));
    seq.StartCoroutine(seq.After(WaitForSeconds(0.2f), "soon"));
    seq.StartCoroutine(seq.After(WaitForSecondsRealtime(0.3f), "real"));
    rig.RunFrames(1);
    many.StopAllCoroutines();
    rig.RunSeconds(1);
    EXPECT_TRUE(many.log.empty());
    EXPECT_EQ(seq.log, (std::vector<std::string>{"soon@6", "real@9"}));
    EXPECT_EQ(rig.engine().coroutines().RunningCount(), 0u);
}

TEST_F(CoroutineTest, DeactivationStopsCoroutinesForGood) {
    seq.StartCoroutine(seq.Forever());
    rig.RunSeconds(0.2);
    // Six frames give ticks in frames 3 and 6. The count is kept to show that reactivating the
    // object doesn't bring the loop back.
    const auto ticks = seq.log.size();
    EXPECT_GE(ticks, 2u);
    object.SetActive(false);
    object.SetActive(true);
    rig.RunSeconds(1);
    EXPECT_EQ(seq.log.size(), ticks);
    EXPECT_EQ(rig.engine().coroutines().RunningCount(), 0u);
}

TEST_F(CoroutineTest, StopAllAndStopOneEndTheirCoroutines) {
    const CoroutineId first = seq.StartCoroutine(seq.Scaled(0.5f));
    seq.StartCoroutine(seq.Realtime(0.5f));
    seq.StopCoroutine(first);
    rig.RunSeconds(1);
    EXPECT_EQ(seq.log, (std::vector<std::string>{"begin@0", "real@15"}));
    seq.StartCoroutine(seq.Forever());
    seq.StopAllCoroutines();
    rig.RunSeconds(1);
    // The loop is stopped before its first 0.1 s wait ends, so the log keeps its two earlier
    // entries.
    EXPECT_EQ(seq.log.size(), 2u);
}

TEST_F(CoroutineTest, DestroyingTheOwnerEndsItsCoroutinesAndFreesTheirFrames) {
    // The frame holds a shared_ptr: if the frame outlived the component, the count would stay at 2.
    auto token = std::make_shared<int>(0);
    struct Holder : Component {
        Co Hold(std::shared_ptr<int> keep) {
            co_await WaitForSeconds(100);
            ++*keep;
        }
    };
    GameObject& other = GameObject::Create("other");
    auto& holder = other.AddComponent<Holder>();
    holder.StartCoroutine(holder.Hold(token));
    // One reference is the local token, the other the parameter held in the suspended coroutine's
    // frame.
    EXPECT_EQ(token.use_count(), 2);
    Destroy(other);
    // Destruction takes effect at the end of the frame, so one frame has to run before the count
    // drops.
    rig.RunFrames(1);
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(*token, 0);
}

TEST_F(CoroutineTest, InactiveObjectCannotStartACoroutine) {
    object.SetActive(false);
    // The returned id is 0 and converts to false. A Co starts suspended, so being refused means
    // not even "begin" is logged.
    EXPECT_FALSE(seq.StartCoroutine(seq.Scaled(0)));
    EXPECT_TRUE(seq.log.empty());
}

TEST_F(CoroutineTest, ThousandsOfSequentialWaitsDoNotGrowTheStack) {
    struct Chain : Component {
        int steps = 0;
        Co Step() {
            ++steps;
            co_return;
        }
        Co Run() {
            // Step finishes without waiting, so each await lets the loop go on directly instead of
            // nesting another resume.
            for (int i = 0; i < 100000; ++i) co_await Step();
        }
    };
    auto& chain = GameObject::Create("chain").AddComponent<Chain>();
    chain.StartCoroutine(chain.Run());
    // No frame is run: with no wait to stop at, StartCoroutine itself carries the chain through
    // all 100000 steps.
    EXPECT_EQ(chain.steps, 100000);
}

}  // namespace
}  // namespace engine
