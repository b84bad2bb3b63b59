/*
 * Checks when the engine calls a component's hooks, and in which order, as objects are created,
 * switched on and off and destroyed. Recorder components append their label and hook to one shared
 * journal. Tests drive frames through the rig and compare the journal with an exact list, so a
 * missing, repeated or misplaced call fails. Others watch a Ref turn null or a field that a hook
 * has set. Calls made between RunFrames act outside a frame, which decides whether an effect shows
 * at once or in the next frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

// Shared by the whole file, so entries from different objects interleave in true call order. SetUp
// empties it; otherwise one test's entries would show up in the next one's comparison.
std::vector<std::string> journal;

// Writes every hook it receives to the journal, prefixed with its label.
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    std::string label_;

protected:
    void Note(const char* hook) { journal.push_back(label_ + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    testing::TestRig rig;
};

TEST_F(LifecycleTest, HooksRunInContractOrder) {
    GameObject& o = GameObject::Create("o");
    o.AddComponent<Recorder>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    rig.RunFrames(2);
    o.SetActive(false);
    // The object is already inactive here, so its OnDisable has been recorded; destroying it adds
    // OnDestroy alone, not a second OnDisable.
    Destroy(o);
    rig.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update",
                                                 "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnFirstActivation) {
    GameObject& o = GameObject::Create("o");
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>("a");
    // Frames pass over the inactive object without even an Awake, which is why the journal must
    // still be empty afterwards.
    rig.RunFrames(2);
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    rig.RunFrames(1);  // awoken outside a frame, so it starts in the next one
    EXPECT_EQ(journal.back(), "a.Update");
    EXPECT_TRUE(r.isActiveAndEnabled());
}

TEST_F(LifecycleTest, ChildOfInactiveParentFollowsTheParent) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    // Both objects are still active, so Awake and OnEnable are recorded right here. The later
    // switching of the parent adds one OnDisable and one OnEnable but no second Awake.
    child.AddComponent<Recorder>("c");
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays set while its parent is off; that is what lets it come back with
    // the parent, without a call on the child.
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

// Adds a Recorder to its own object during its first Update.
class Spawner : public Component {
protected:
    void Update() override {
        // Noted before the component is added, so in frame 1 this entry precedes late.Awake and
        // late.OnEnable, which run inside the AddComponent call.
        journal.push_back("frame " + std::to_string(Time::frameCount()));
        if (!spawned_) gameObject().AddComponent<Recorder>("late");
        spawned_ = true;
    }
    bool spawned_ = false;
};

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsInTheNextFrame) {
    GameObject::Create("o").AddComponent<Spawner>();
    rig.RunFrames(3);
    // late.Start stands before "frame 2" because starts run ahead of the frame's updates, even
    // those of a component that awoke earlier. In frames 2 and 3 the spawner still updates before
    // the component it added.
    EXPECT_EQ(journal, (std::vector<std::string>{"frame 1", "late.Awake", "late.OnEnable", "late.Start", "frame 2",
                                                 "late.Update", "frame 3", "late.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStartUntilEnabled) {
    GameObject& o = GameObject::Create("o");
    {
        // Holds Awake back until SetEnabled(false) has been applied. Without the scope,
        // AddComponent would record OnEnable at once, as the first test shows.
        Engine::BuildScope scope(rig.engine());
        o.AddComponent<Recorder>("a").SetEnabled(false);
    }
    rig.RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
    // Enabling records OnEnable immediately but not Awake, which has already run; Start and the
    // first Update follow in the next frame.
    o.GetComponent<Recorder>()->SetEnabled(true);
    rig.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
    struct NeedsField : Component {
        int field = 0;
        // Starts at -1 so that three cases can be told apart: not awoken yet (-1), awoken too
        // early (0, the default of field) and awoken after the assignment (7).
        int seenInAwake = -1;
        void Awake() override { seenInAwake = field; }
    };
    NeedsField* c = nullptr;
    {
        Engine::BuildScope scope(rig.engine());
        c = &GameObject::Create("o").AddComponent<NeedsField>();
        c->field = 7;
        EXPECT_EQ(c->seenInAwake, -1);
    }
    EXPECT_EQ(c->seenInAwake, 7);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefReadsNull) {
    GameObject& o = GameObject::Create("o");
    auto& r = o.AddComponent<Recorder>("a");
    Ref<GameObject> objectRef(o);
    Ref<Recorder> componentRef(r);
    Destroy(o);
    EXPECT_TRUE(objectRef);  // still there until the frame ends
    rig.RunFrames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(GameObject::Find("o"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    GameObject& o = GameObject::Create("o");
    Ref<GameObject> ref(o);
    // The delay runs out over three stretches: 0.5 s at normal scale, 5 s at scale 0 that count
    // for nothing, then 0.5 s more, which makes 1.0. Were real time counted, the object would be
    // gone before the middle check.
    Destroy(o, 1.0f);
    rig.RunSeconds(0.5);
    Time::SetTimeScale(0);
    rig.RunSeconds(5);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    rig.RunSeconds(0.5);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>("c");
    // Taken on the child although only the parent is passed to Destroy, so a null reading proves
    // that the destruction went down the tree.
    Ref<GameObject> childRef(child);
    Destroy(parent);
    rig.RunFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal.back(), "c.OnDestroy");
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    GameObject& o = GameObject::Create("o");
    // The component is destroyed here, not its object, so the reference o may still be used after
    // the frame.
    Destroy(o.AddComponent<Recorder>("a"));
    rig.RunFrames(1);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(o.components().empty());
    EXPECT_TRUE(o.IsAlive());
}

TEST_F(LifecycleTest, UpdatesGoOnInAwakeOrderOnceOthersAreDestroyed) {
    // Between the recorders, components that never update and components destroyed after a frame: the
    // ones that stay, and one added later, still update, each once a frame and in awake order.
    struct Idle : Component {};
    for (const char* label : {"a", "b", "c"}) {
        GameObject& doomed = GameObject::Create("doomed");
        doomed.AddComponent<Idle>();
        // Destroys the component only, so each doomed object stays behind with its Idle. Each x is
        // gone after the first of the two frames, leaving gaps between a, b and c in the order of
        // awaking.
        Destroy(doomed.AddComponent<Recorder>("x"));
        GameObject::Create(label).AddComponent<Recorder>(label);
    }
    rig.RunFrames(2);
    // Drops the start-up entries and those of x, so that the list below covers only d's arrival
    // and two settled frames.
    journal.clear();
    GameObject::Create("d").AddComponent<Recorder>("d");
    rig.RunFrames(2);
    // d awakes outside a frame and starts at the head of the next one, before a updates; its own
    // updates come last because it awoke last.
    EXPECT_EQ(journal, (std::vector<std::string>{"d.Awake", "d.OnEnable", "d.Start", "a.Update", "b.Update",
                                                 "c.Update", "d.Update", "a.Update", "b.Update", "c.Update",
                                                 "d.Update"}));
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
    struct PauseListener : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto& active = GameObject::Create("a").AddComponent<PauseListener>();
    GameObject& off = GameObject::Create("b");
    auto& inactive = off.AddComponent<PauseListener>();
    // Switched off only after the component was added, so the listener has already awoken; it is
    // the inactive object that keeps the message from it.
    off.SetActive(false);
    rig.engine().SendApplicationPause(true);
    // One element: the active listener is told once, with the value that was sent.
    EXPECT_EQ(active.seen, std::vector<bool>{true});
    EXPECT_TRUE(inactive.seen.empty());
}

}  // namespace
}  // namespace engine
