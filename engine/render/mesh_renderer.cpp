/*
 * Draws solids as flat-shaded triangles, from unit meshes that are built once and shared. Draw
 * places each face with the object's matrix and size, drops those turned away from the camera, and
 * adds the rest to the draw list from far to near, so that order alone decides what covers what.
 * AddToLayerKey names the values the picture depends on, so it has to keep step with Draw.
 */
#include "engine/render/mesh_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/layer_key.hpp"

namespace engine {
namespace {

struct Face {
    glm::vec3 a, b, c;  // counter-clockwise seen from outside
    glm::vec3 normal;
};

// The corners must go round the quad in order, since it is split along a-c. Both halves share one
// normal, which Draw uses for culling and light; it does not look at the winding.
void AddQuad(std::vector<Face>& faces, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    faces.push_back({a, b, c, normal});
    faces.push_back({a, c, d, normal});
}

std::vector<Face> MakeCube() {
    std::vector<Face> faces;
    const float h = 0.5f;
    AddQuad(faces, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    AddQuad(faces, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    AddQuad(faces, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    AddQuad(faces, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    AddQuad(faces, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    AddQuad(faces, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    return faces;
}

std::vector<Face> MakeCylinder() {
    std::vector<Face> faces;
    const int sides = 40;
    // Rim points lie 9 degrees apart. Index 40 comes back round to index 0, which closes the side.
    const auto rim = [](int i, float y) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / sides;
        return glm::vec3(std::cos(a) * 0.5f, y, std::sin(a) * 0.5f);
    };
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 b0 = rim(i, -0.5f), b1 = rim(i + 1, -0.5f), t0 = rim(i, 0.5f), t1 = rim(i + 1, 0.5f);
        // The sum of two neighbouring rim points, without y, points straight out through the
        // middle of their side.
        const glm::vec3 mid = glm::normalize(glm::vec3(b0.x + b1.x, 0, b0.z + b1.z));
        AddQuad(faces, b1, b0, t0, t1, mid);
        faces.push_back({{0, 0.5f, 0}, t1, t0, {0, 1, 0}});
        faces.push_back({{0, -0.5f, 0}, b0, b1, {0, -1, 0}});
    }
    return faces;
}

std::vector<Face> MakeSphere() {
    std::vector<Face> faces;
    const int rings = 14, segments = 24;
    const auto point = [](int ring, int segment) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(ring) / rings;
        const float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / segments;
        return glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)) * 0.5f;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            // The sphere is centred on the origin, so the sum of a patch's corners points outwards
            // through its middle.
            const glm::vec3 normal = glm::normalize(a + b + c + d);
            // At the poles two corners of a patch meet: a and b in the first ring, c and d in the
            // last. The triangle that would have no area is left out there.
            if (r > 0) faces.push_back({a, b, c, normal});
            if (r < rings - 1) faces.push_back({a, c, d, normal});
        }
    return faces;
}

const std::vector<Face>& UnitMesh(MeshKind kind) {
    // Built on the first call and kept, so the references handed out stay valid.
    static const std::vector<Face> cube = MakeCube(), cylinder = MakeCylinder(), sphere = MakeSphere();
    switch (kind) {
        case MeshKind::Cube: return cube;
        case MeshKind::Cylinder: return cylinder;
        case MeshKind::Sphere: return sphere;
    }
    return cube;
}

}  // namespace

void MeshRenderer::Draw(RenderContext& context) {
    if (!context.camera) return;
    const Camera& camera = *context.camera;
    // The size is applied before the object's own matrix, so it stretches the mesh along the
    // object's axes, not the world's.
    const glm::mat4 model = glm::scale(transform().localToWorldMatrix(), size);
    // The inverse transpose keeps normals at right angles to their faces when the scale is uneven:
    // with x doubled, a normal along (1, 1, 0) turns to (0.5, 1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const glm::vec3 view = camera.forward();
    const glm::vec3 light = glm::normalize(kLightDirection);

    struct Projected {
        glm::vec3 a, b, c;  // screen x, y and depth
        float depth;
        float brightness;
    };
    std::vector<Projected> visible;
    for (const Face& face : UnitMesh(mesh)) {
        const glm::vec3 normal = glm::normalize(normalMatrix * face.normal);
        // One view direction serves all faces because the camera is orthographic. Faces seen
        // exactly edge-on are dropped too.
        if (glm::dot(normal, view) >= 0) continue;  // facing away
        const auto project = [&](glm::vec3 p) { return camera.WorldToScreenPoint(glm::vec3(model * glm::vec4(p, 1))); };
        Projected p{project(face.a), project(face.b), project(face.c), 0, 0};
        p.depth = (p.a.z + p.b.z + p.c.z) / 3;
        // Runs from 0.5 for a face turned from the light to 1 for one facing it. The top of an
        // upright cube gets about 0.5 + 0.5 * 0.8 = 0.9.
        p.brightness = 0.5f + 0.5f * std::max(0.0f, glm::dot(normal, -light));
        visible.push_back(p);
    }
    // A larger depth is further away and goes first, so nearer faces paint over it.
    std::sort(visible.begin(), visible.end(), [](const Projected& x, const Projected& y) { return x.depth > y.depth; });
    for (const Projected& p : visible) {
        const Color c = Shade(color, p.brightness);
        const Vertex v[3] = {{glm::vec2(p.a), c, {}}, {glm::vec2(p.b), c, {}}, {glm::vec2(p.c), c, {}}};
        const std::uint32_t idx[3] = {0, 1, 2};
        context.list.AddTriangles(v, idx);
    }
}

// A new field that changes the picture must be added here as well, or a cached layer would go on
// showing the old one.
void MeshRenderer::AddToLayerKey(LayerKey& key) const {
    Renderer::AddToLayerKey(key);
    key.Add(static_cast<int>(mesh));
    key.Add(size.x), key.Add(size.y), key.Add(size.z);
    key.Add(color);
}

}  // namespace engine
