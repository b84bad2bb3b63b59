/*
 * Builds a 2D and a 3D physics sample and keeps them running by putting the moving bodies back at
 * intervals. BuildPhysicsDemo creates the restarter first, then records the start of each disc and
 * solid in it as they are made. The restarter's coroutine waits, then writes those recorded values
 * into the bodies. Walls and the sloping block are not recorded, so a restart leaves them alone.
 */
#include "tools/gallery/physics_demo.hpp"

#include <string>
#include <vector>

#include "frame/palette.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/physics3d/box_collider.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/physics3d/sphere_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/shape_renderer.hpp"

namespace duo {
namespace {

using engine::Color;
using glm::vec2;
using glm::vec3;

// Sends everything back to where it started, every few seconds.
class DemoRestarter : public engine::Component {
public:
    // The velocity is used for 2D bodies alone; a 3D body is restarted at rest whatever is stored
    // here.
    struct Origin {
        engine::Ref<engine::GameObject> object;
        vec3 position;
        vec2 velocity;
    };
    std::vector<Origin> starts;
    // In seconds. It is read afresh for every wait, so a change takes effect from the next round.
    float period = 6;

protected:
    void Start() override { StartCoroutine(Loop()); }

private:
    // Waits before touching the list, so the first pass comes one period after the start, when
    // BuildPhysicsDemo has filled it. The wait must stay inside the endless loop, which would
    // otherwise never give control back.
    engine::Co Loop() {
        for (;;) {
            co_await engine::WaitForSeconds(period);
            for (const Origin& s : starts) {
                engine::GameObject* o = s.object.get();
                // An object that no longer exists gives null and is skipped, while its entry stays
                // in the list.
                if (!o) continue;
                if (auto* body2d = o->GetComponent<engine::Rigidbody2D>()) {
                    // The stored position has three parts and the 2D body takes x and y. A disc's
                    // angle is not reset, which does not show on a plain round shape.
                    body2d->SetPosition(vec2(s.position));
                    body2d->SetVelocity(s.velocity);
                } else if (auto* body3d = o->GetComponent<engine::Rigidbody>()) {
                    body3d->SetPosition(s.position);
                    // The angles are radians, roughly 23, 17 and 11 degrees, so the crate comes
                    // down on a corner and tumbles. The very first drop starts level, because
                    // BuildPhysicsDemo sets no rotation.
                    body3d->SetRotation(glm::quat(vec3(0.4f, 0.3f, 0.2f)));
                    // Without clearing both velocities, a body would carry the speed and spin of
                    // its last fall into the new one.
                    body3d->SetVelocity({0, 0, 0});
                    body3d->SetAngularVelocity({0, 0, 0});
                }
            }
        }
    }
};

// The collider and the drawn shape take the same size, so discs bounce where the wall is seen.
void Wall(engine::Scene& scene, vec2 at, vec2 size) {
    engine::GameObject& wall = scene.CreateObject("Wall");
    wall.transform().SetLocalPosition({at, 0});
    wall.AddComponent<engine::BoxCollider2D>().SetSize(size);
    auto& shape = wall.AddComponent<engine::ShapeRenderer>();
    shape.shape = engine::ShapeKind::RoundedRect;
    shape.size = size;
    shape.cornerRadius = 0.05f;
    shape.color = palette::kPanelLight;
}

}  // namespace

void BuildPhysicsDemo(engine::Scene& scene) {
    // This reference is used until the end of the function, so the component must stay where it is
    // while more objects are created.
    auto& restarter = scene.CreateObject("PhysicsDemo").AddComponent<DemoRestarter>();

    // 2D: a walled box to the right of the language lines.
    const vec2 centre{3.3f, -2.0f};
    const vec2 inner{3.4f, 1.8f};
    // Walls are centred on the edges of the box: the bottom one lies at y = -2.0 - 0.9 = -2.9. The
    // extra 0.2 takes the horizontal walls past the outer faces of the side walls, 1.8 against
    // 1.75 from the centre, which closes the corners.
    Wall(scene, centre + vec2(0, -inner.y / 2), {inner.x + 0.2f, 0.1f});
    Wall(scene, centre + vec2(0, inner.y / 2), {inner.x + 0.2f, 0.1f});
    Wall(scene, centre + vec2(-inner.x / 2, 0), {0.1f, inner.y});
    Wall(scene, centre + vec2(inner.x / 2, 0), {0.1f, inner.y});
    const Color colors[3] = {palette::kBottom, palette::kTop, palette::kAccent};
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& disc = scene.CreateObject("Disc" + std::to_string(i));
        // Discs start 0.48 apart with a diameter of 0.36, from x = 2.1 to 4.5, so none overlap or
        // touch a wall at the start. Odd ones sit 0.4 higher.
        const vec3 at{centre.x - 1.2f + 0.48f * static_cast<float>(i), centre.y + 0.4f * static_cast<float>(i % 2), 0};
        disc.transform().SetLocalPosition(at);
        auto& body = disc.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0.5f);
        body.SetInterpolate(true);
        auto& collider = disc.AddComponent<engine::CircleCollider2D>();
        // Half the drawn size of 0.36; change the two together.
        collider.SetRadius(0.18f);
        collider.SetMaterial({0.1f, 0.85f});
        auto& shape = disc.AddComponent<engine::ShapeRenderer>();
        shape.size = {0.36f, 0.36f};
        shape.color = colors[i % 3];
        // Sideways speed falls from 2.5 for the first disc to -2.0 for the last, so the outer
        // discs head inwards and collide.
        const vec2 velocity{2.5f - 0.9f * static_cast<float>(i), 1.5f};
        body.SetVelocity(velocity);
        restarter.starts.push_back({disc, at, velocity});
    }

    // 3D: a sloping block with a ball and a crate dropping onto it, seen through the same camera.
    engine::GameObject& block = scene.CreateObject("Block");
    block.transform().SetLocalPosition({3.3f, -4.6f, 0});
    block.transform().SetLocalEulerAngles({0, 0, -8});  // the ball rolls off its low end
    block.AddComponent<engine::BoxCollider>().SetSize({3.2f, 0.3f, 2});
    auto& blockMesh = block.AddComponent<engine::MeshRenderer>();
    blockMesh.size = {3.2f, 0.3f, 2};
    blockMesh.color = Color::Hex(0xc0c6d6);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& solid = scene.CreateObject(i ? "Crate" : "Ball");
        // The ball starts at x = 2.6 and the crate at 3.9, both 1.4 above the middle of the block.
        const vec3 at{2.6f + 1.3f * static_cast<float>(i), -3.2f, 0};
        solid.transform().SetLocalPosition(at);
        auto& body = solid.AddComponent<engine::Rigidbody>();
        body.SetInterpolate(true);
        auto& mesh = solid.AddComponent<engine::MeshRenderer>();
        if (i == 0) {
            // The collider takes a radius and the mesh a full width, so 0.3 goes with 0.6.
            solid.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
            mesh.mesh = engine::MeshKind::Sphere;
            mesh.size = {0.6f, 0.6f, 0.6f};
            mesh.color = palette::kBottom;
        } else {
            solid.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
            mesh.size = {0.5f, 0.5f, 0.5f};
            mesh.color = palette::kTop;
        }
        restarter.starts.push_back({solid, at, {0, 0}});
    }
}

}  // namespace duo
