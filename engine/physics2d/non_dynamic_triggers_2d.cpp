/*
 * Walks the enabled non-dynamic bodies and asks the broad phase what lies near each child of their
 * trigger shapes. OverlapsOfChild drops the unsuitable candidates, tests the rest exactly and
 * reports to the tracker. Two overlapping triggers find each other from both sides, so one pair
 * can be reported more than once in a pass.
 */
#include "engine/physics2d/non_dynamic_triggers_2d.hpp"

#include "engine/physics2d/box2d_bridge.hpp"
#include "engine/physics2d/contact_tracker_2d.hpp"

namespace engine {
namespace {

bool Dynamic(const b2Body& body) { return body.GetType() == b2_dynamicBody; }

// The shapes near one child of a trigger shape that Box2D does not pair with it.
class OverlapsOfChild final : public b2QueryCallback {
public:
    OverlapsOfChild(b2Fixture& trigger, int child, b2ContactFilter& filter, ContactTracker2D& tracker)
        : trigger_(trigger), child_(child), filter_(filter), tracker_(tracker) {}

    bool ReportFixture(b2Fixture* other) override {
        const b2Body& body = *trigger_.GetBody();
        const b2Body& otherBody = *other->GetBody();
        // Returning true keeps the query going to the next candidate; false would end it early.
        if (&otherBody == &body || Dynamic(otherBody) || !filter_.ShouldCollide(&trigger_, other)) return true;
        for (int j = 0; j < other->GetShape()->GetChildCount(); ++j) {
            if (b2TestOverlap(trigger_.GetShape(), child_, other->GetShape(), j, body.GetTransform(),
                              otherBody.GetTransform())) {
                tracker_.Overlap(*ColliderOf(&trigger_), *ColliderOf(other));
                // One touching child settles it for this fixture.
                break;
            }
        }
        return true;
    }

private:
    b2Fixture& trigger_;
    int child_;
    b2ContactFilter& filter_;
    ContactTracker2D& tracker_;
};

}  // namespace

void FindNonDynamicTriggerOverlaps(b2World& world, b2ContactFilter& filter, ContactTracker2D& tracker) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        // A disabled body has no broad-phase proxies, so there would be no box to query with.
        if (Dynamic(*body) || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (!f->IsSensor()) continue;
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                OverlapsOfChild overlaps(*f, i, filter, tracker);
                world.QueryAABB(&overlaps, f->GetAABB(i));
            }
        }
    }
}

}  // namespace engine
