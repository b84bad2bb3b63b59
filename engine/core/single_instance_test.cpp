/*
 * Checks that a single instance is held per type and per engine, and that it reads null once its
 * component is destroyed. Manager clears its place in OnDestroy, while Careless leaves it filled,
 * so the second shows what the held reference does by itself. Each test makes its own rig, and
 * with it a fresh engine whose places start empty.
 */
#include "engine/core/single_instance.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

// A manager as the application keeps them: the first copy takes the place, a later one removes itself.
class Manager : public Component {
public:
    static inline SingleInstance<Manager> Instance;
    int turns = 0;

protected:
    void Awake() override {
        if (Instance) {
            Destroy(gameObject());
            return;
        }
        Instance = this;
    }
    void OnDestroy() override {
        // Without the comparison, a second copy removing itself would empty the place that the
        // first still holds.
        if (Instance == this) Instance = nullptr;
    }
};

// One that takes the place and never gives it back.
class Careless : public Component {
public:
    static inline SingleInstance<Careless> Instance;

protected:
    void Awake() override { Instance = this; }
};

Manager& MakeManager(const char* name) { return GameObject::Create(name).AddComponent<Manager>(); }

TEST(SingleInstanceTest, TheFirstCopyHoldsThePlaceUntilItIsDestroyed) {
    testing::TestRig rig;
    EXPECT_FALSE(Manager::Instance);
    Manager& first = MakeManager("first");
    MakeManager("second");
    // Destroy takes effect at the end of a frame, so one must run before the second copy can be
    // found missing.
    rig.RunFrames(1);

    EXPECT_EQ(Manager::Instance, &first);
    Manager::Instance->turns = 3;
    const Manager* seen = Manager::Instance;
    EXPECT_EQ(seen->turns, 3);
    EXPECT_EQ(rig.Find("second"), nullptr);
    EXPECT_FALSE(Careless::Instance) << "each type has its own place";

    Destroy(first.gameObject());
    rig.RunFrames(1);
    EXPECT_EQ(Manager::Instance, nullptr);
}

TEST(SingleInstanceTest, AnInstanceThatNeverClearsItsPlaceReadsNullOnceDestroyed) {
    testing::TestRig rig;
    GameObject& holder = GameObject::Create("holder");
    holder.AddComponent<Careless>();
    EXPECT_TRUE(Careless::Instance);
    Destroy(holder);
    EXPECT_TRUE(Careless::Instance) << "destroyed at the end of the frame";
    rig.RunFrames(1);
    EXPECT_FALSE(Careless::Instance);
}

TEST(SingleInstanceTest, EachEngineHasItsOwnPlaces) {
    {
        testing::TestRig rig;
        GameObject& holder = GameObject::Create("holder");
        holder.AddComponent<Careless>();
        // Even an object that outlasts scene loads must not carry its place over to the next
        // engine.
        DontDestroyOnLoad(holder);
        MakeManager("manager");
        ASSERT_TRUE(Careless::Instance);
    }
    EXPECT_FALSE(Careless::Instance) << "no engine runs";
    EXPECT_FALSE(Manager::Instance);

    testing::TestRig rig;
    EXPECT_FALSE(Careless::Instance);
    EXPECT_FALSE(Manager::Instance);
    Manager& fresh = MakeManager("manager");
    // Had the old manager still been seen, this one would have destroyed itself in Awake without
    // taking the place.
    EXPECT_EQ(Manager::Instance, &fresh) << "the last engine's manager does not stand in the way";
}

}  // namespace
}  // namespace engine
