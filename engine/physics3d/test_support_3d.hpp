#pragma once
// For the 3D physics tests: a rig whose frames are one physics step each, and a component that writes
// down every contact message its object gets, as "Enter Zone" (trigger) or "Hit Ground" (collision).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics3d/collision.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {

inline testing::TestRigOptions OneStepPerFrame() {
    testing::TestRigOptions options;
    options.frameSeconds = 0.02;
    return options;
}

class ContactRecorder : public Component {
public:
    using Log = std::vector<std::string>;
    // Shared, so a test can still read it once the recorder's object is destroyed.
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::vector<Collision> collisions;  // enters only

    const Log& messages() const { return *log; }
    int Count(const std::string& message) const {
        return static_cast<int>(std::count(log->begin(), log->end(), message));
    }

protected:
    void OnTriggerEnter(Collider& other) override { log->push_back("Enter " + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { log->push_back("Exit " + other.gameObject().name()); }
    void OnCollisionEnter(const Collision& c) override {
        log->push_back("Hit " + c.gameObject().name());
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { log->push_back("Leave " + c.gameObject().name()); }
};

}  // namespace engine
