/*
 * Checks scene loading, persistence, prefab copies and object lookup through a real engine run by
 * the test rig. Components write their lifecycle calls to a shared journal, and the tests compare
 * it with the expected order. The fixture registers two small scenes: "First" holds a singleton
 * and a labelled component, "Second" a labelled component alone. A scene asked for through
 * rig.LoadScene is in place when the call returns, while SceneManager::LoadScene needs a frame to
 * run first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

// Global, so it outlives each test; the fixture's constructor empties it to keep one test's
// entries out of the next.
std::vector<std::string> journal;

class Noter : public Component {
public:
    std::string label;

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// The usual application-wide singleton: the first copy persists, later copies remove themselves.
class Singleton : public Component {
public:
    static Singleton* Instance;
    int value = 0;

protected:
    void Awake() override {
        if (Instance) {
            Destroy(gameObject());
            return;
        }
        Instance = this;
        DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {
        // A surplus copy is destroyed while Instance still points at the first one, so only the
        // holder may clear it.
        if (Instance == this) Instance = nullptr;
    }
};
Singleton* Singleton::Instance = nullptr;

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        journal.clear();
        rig.RegisterScene("First", [](Scene& scene) {
            scene.CreateObject("manager").AddComponent<Singleton>();
            scene.CreateObject("first").AddComponent<Noter>().label = "first";
        });
        rig.RegisterScene("Second", [](Scene& scene) {
            scene.CreateObject("second").AddComponent<Noter>().label = "second";
        });
    }
    testing::TestRig rig;
    // Declared after the rig because connecting needs a running engine; members are destroyed in
    // reverse, so it also disconnects before the rig goes.
    Connection loaded = SceneManager::sceneLoaded().Connect([](Scene& s) { journal.push_back("loaded " + s.name()); });
};

TEST_F(SceneTest, LoadHappensAtTheEndOfTheFrameAndStartComesNextFrame) {
    rig.LoadScene("First");
    // Drops what loading "First" wrote, so that the exact comparison below covers the change of
    // scene alone.
    journal.clear();
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    rig.RunFrames(1);
    // The full match also proves that "second.Start" has not run in this frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.OnDestroy", "second.Awake", "loaded Second"}));
    rig.RunFrames(1);
    EXPECT_EQ(journal.back(), "second.Start");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(SceneTest, PersistentObjectSurvivesAndASecondCopyRemovesItself) {
    rig.LoadScene("First");
    Singleton* first = Singleton::Instance;
    ASSERT_NE(first, nullptr);
    first->value = 42;
    rig.LoadScene("Second");
    EXPECT_EQ(Singleton::Instance, first);
    rig.LoadScene("First");  // brings a second manager, which must go
    EXPECT_EQ(Singleton::Instance, first);
    EXPECT_EQ(first->value, 42);
    int managers = 0;
    // The survivor lives in the persistent scene and a surplus copy would sit in the active one,
    // so both are counted.
    for (Scene* scene : {&rig.engine().activeScene(), &rig.engine().persistentScene()})
        for (const auto& o : scene->objects()) managers += o->name() == "manager";
    EXPECT_EQ(managers, 1);
}

TEST_F(SceneTest, ReloadingTheActiveSceneRebuildsIt) {
    rig.LoadScene("Second");
    // A Ref turns false once its object is destroyed; comparing raw addresses would prove nothing,
    // since the rebuilt object could reuse the old memory.
    Ref<GameObject> before(GameObject::Find("second"));
    SceneManager::ReloadActiveScene();
    rig.RunFrames(1);
    EXPECT_FALSE(before);
    EXPECT_NE(GameObject::Find("second"), nullptr);
}

TEST_F(SceneTest, EverySceneStartsAtTimeScaleOneWhateverTheLastOneLeft) {
    rig.LoadScene("First");
    Time::SetTimeScale(0);  // a pause window left open
    rig.LoadScene("Second");
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    rig.LoadScene("Second");
    SceneManager::LoadScene("Scenes/Nowhere");
    rig.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_NE(GameObject::Find("second"), nullptr);
    EXPECT_TRUE(Log::Contains("Scenes/Nowhere"));
}

TEST_F(SceneTest, PrefabCopiesAwakeAfterTheirBuilderAndRememberTheirPrefab) {
    int built = 0;
    auto prefab = Prefab::Make("pfEffect", [&](GameObject& root) {
        ++built;
        root.AddComponent<Noter>().label = "effect";  // the label is set before Awake
        GameObject::Create("spark", &root.transform());
    });
    GameObject& parent = GameObject::Create("parent");
    GameObject& copy = Instantiate(prefab, glm::vec3(1, 2, 0), glm::quat(1, 0, 0, 0), &parent.transform());
    // An Awake run inside AddComponent would have written ".Awake", as the label was still empty
    // then.
    EXPECT_EQ(journal, std::vector<std::string>{"effect.Awake"});
    EXPECT_EQ(copy.transform().position(), glm::vec3(1, 2, 0));
    EXPECT_NE(copy.transform().Find("spark"), nullptr);
    GameObject* again = Instantiate(copy);
    ASSERT_NE(again, nullptr);
    // Instantiating a copy runs the prefab's builder again, which makes the second build.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(again->prefab(), prefab);
}

TEST_F(SceneTest, FindSeesActiveObjectsOnlyAndTagsWork) {
    GameObject& a = GameObject::Create("goal");
    a.SetTag("hockey_porteria_1");
    GameObject& b = GameObject::Create("goal2");
    b.SetTag("hockey_porteria_1");
    b.SetActive(false);
    EXPECT_EQ(GameObject::Find("goal2"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("hockey_porteria_1"), &a);
    // Both objects carry the tag, but the inactive one is left out, so the count is 1.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("hockey_porteria_1").size(), 1u);
}

}  // namespace
}  // namespace engine
