#pragma once
// FindNonDynamicTriggerOverlaps: the trigger pairs that Box2D leaves out. Box2D only makes contacts
// where at least one body is dynamic, so a trigger on a static or kinematic body (a collider without a
// Rigidbody2D counts as static) never meets another static or kinematic collider there. Lane objects
// moved by their transform rely on exactly those pairs.
//
// This pass looks, for every trigger shape on a non-dynamic body, through the broad phase for shapes
// on other non-dynamic bodies that its layer meets (the world's contact filter), and tests them with
// the same exact overlap test that Box2D gives its own sensor contacts. Each overlap goes to the
// tracker (ContactTracker2D::Overlap), which sends enter / stay / exit as for Box2D's contacts. Pairs
// with a dynamic side are Box2D's own and are skipped, so no pair is counted twice. Solid pairs of
// non-dynamic bodies still never touch.
class b2ContactFilter;
class b2World;

namespace engine {

class ContactTracker2D;

// Reports the overlaps as the shapes stand now; run it right before the step, where Box2D looks at
// its own contacts.
void FindNonDynamicTriggerOverlaps(b2World& world, b2ContactFilter& filter, ContactTracker2D& tracker);

}  // namespace engine
