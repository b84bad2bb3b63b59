/*
 * Fills a scene with hand-placed samples of shapes, meshes, particles, animation and widgets.
 * BuildGalleryScene adds the world objects and camera, then the physics demo, then the canvas.
 * Place creates and positions an object, and Shape and Label build on it, returning the new
 * component so the caller can set what is special to that sample. World samples use small
 * coordinates around the origin, while the widgets hang under one canvas and use coordinates in
 * the hundreds.
 */
#include "tools/gallery/gallery_scene.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/text.hpp"
#include "tools/gallery/physics_demo.hpp"

namespace duo {
namespace {

using engine::Color;
using engine::GameObject;

// The first two colours also tell the bottom and top player's buttons apart, and kInk is the
// default label colour.
constexpr Color kBottom = Color::Hex(0xff6a3d);
constexpr Color kTop = Color::Hex(0x3d8bff);
constexpr Color kInk = Color::Hex(0xf4f1ea);

// The position is local, so under a parent it is relative to that parent: a button's label placed
// at {0, 0} sits at the button's own origin.
GameObject& Place(engine::Scene& scene, const std::string& name, glm::vec3 at, engine::Transform* parent = nullptr) {
    GameObject& o = scene.CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    return o;
}

// Sets just what the samples share. Fields that matter to one kind, such as ringThickness or
// points, are set by the caller through the returned reference.
engine::ShapeRenderer& Shape(engine::Scene& scene, const std::string& name, glm::vec2 at, engine::ShapeKind kind,
                             glm::vec2 size, Color color) {
    auto& shape = Place(scene, name, {at, 0}).AddComponent<engine::ShapeRenderer>();
    shape.shape = kind;
    shape.size = size;
    shape.color = color;
    return shape;
}

// Turns bestFit on, so a caller that needs the exact font size has to switch it off afterwards, as
// the "Rich" label does.
engine::Text& Label(engine::Scene& scene, engine::Transform& parent, const std::string& name, glm::vec2 at,
                    glm::vec2 size, const std::string& text, float fontSize, Color color = kInk) {
    auto& label = Place(scene, name, {at, 0}, &parent).AddComponent<engine::Text>();
    label.size = size;
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.bestFit = true;
    return label;
}

// A stripes-and-dots tile for the scrolling background.
engine::SpriteRef BackgroundTile() {
    return engine::MakeSprite("gallery_tile", 1, [](engine::SpritePainter& p) {
        p.Rect({0, 0}, {1, 1}, Color::Hex(0x222838));
        // The dots stay clear of the tile's edges, spanning 0.17 to 0.33 from the middle on both
        // axes, so repeating the tile cuts none of them.
        p.Circle({-0.25f, 0.25f}, 0.08f, Color::Hex(0x2d3447));
        p.Circle({0.25f, -0.25f}, 0.08f, Color::Hex(0x2d3447));
    });
}

engine::SpriteRef StarIcon() {
    return engine::MakeSprite("star", 1, [](engine::SpritePainter& p) {
        std::vector<glm::vec2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart make a full turn, starting straight up at 90 degrees.
            // Even corners lie on the outer radius and odd ones on the inner: corner 0 is (0,
            // 0.48) and corner 1, at 126 degrees, is about (-0.12, 0.16). The outer radius stays
            // under the half unit that a one-unit sprite has on either side.
            const float a = 3.14159265f * (0.5f + 0.2f * static_cast<float>(i));
            const float r = i % 2 ? 0.2f : 0.48f;
            star.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        p.Polygon(star, Color::Hex(0xffd23f));
    });
}

void BuildWorld(engine::Scene& scene) {
    // The camera stands back along z, since the world samples here are placed at z 0.
    GameObject& camera = Place(scene, "Main Camera", {0, 0, -10});
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = Color::Hex(0x1b1f2a);

    // Row of flat shapes.
    Shape(scene, "Circle", {-3.9f, 6.6f}, engine::ShapeKind::Circle, {1.6f, 1.6f}, kBottom);
    auto& rounded = Shape(scene, "RoundedRect", {-1.3f, 6.6f}, engine::ShapeKind::RoundedRect, {2, 1.6f}, kTop);
    rounded.cornerRadius = 0.4f;
    rounded.outlineWidth = 0.08f;
    rounded.outlineColor = kInk;
    auto& gradient = Shape(scene, "Gradient", {1.3f, 6.6f}, engine::ShapeKind::RoundedRect, {2, 1.6f}, Color::Hex(0x7b2ff7));
    gradient.cornerRadius = 0.2f;
    gradient.gradient = true;
    gradient.gradientTop = Color::Hex(0xf107a3);
    Shape(scene, "Ring", {3.9f, 6.6f}, engine::ShapeKind::Ring, {1.6f, 1.6f}, Color::Hex(0x2ec4b6)).ringThickness = 0.25f;

    auto& arrow = Shape(scene, "Polygon", {-3.9f, 4.5f}, engine::ShapeKind::Polygon, {1, 1}, Color::Hex(0xffd23f));
    // Seven corners in order around the outline, from the lower left of the shaft to the tip at
    // {0.8, 0} and back. Reordering them would make the outline cross itself.
    arrow.points = {{-0.8f, -0.3f}, {0.1f, -0.3f}, {0.1f, -0.7f}, {0.8f, 0}, {0.1f, 0.7f}, {0.1f, 0.3f}, {-0.8f, 0.3f}};

    // A line renderer with a colour gradient.
    auto& line = Place(scene, "Line", {0, 0, 0}).AddComponent<engine::LineRenderer>();
    // The loop includes 24, giving 25 points from x = -2.6 to x = 2.6; with a plain "less than"
    // the line would stop short of its right end. The object sits at the origin, so the points can
    // be read as world coordinates.
    for (int i = 0; i <= 24; ++i) {
        const float x = -2.6f + 5.2f * static_cast<float>(i) / 24.0f;
        line.positions.push_back({x, 4.5f + 0.5f * std::sin(x * 2.2f), 0});
    }
    line.width = 0.12f;
    line.startColor = kBottom;
    line.endColor = kTop;

    // Lit solids as the 3D scenes see them: the camera tilted over a board.
    auto& cube = Place(scene, "Cube", {3.9f, 4.5f, 0}).AddComponent<engine::MeshRenderer>();
    cube.size = {1.2f, 1.2f, 1.2f};
    cube.color = Color::Hex(0x8ac926);
    // Turned about two axes so that more than one face shows; seen straight on, a cube would look
    // like a flat square.
    cube.transform().SetLocalEulerAngles({-30, 35, 0});
    auto& cylinder = Place(scene, "Cylinder", {-3.4f, 2.4f, 0}).AddComponent<engine::MeshRenderer>();
    cylinder.mesh = engine::MeshKind::Cylinder;
    cylinder.size = {1.8f, 0.4f, 1.8f};
    cylinder.color = Color::Hex(0xc0c6d6);
    // The cylinder is flat, 0.4 high and 1.8 across. The tilt shows a round face as well as the
    // rim.
    cylinder.transform().SetLocalEulerAngles({-60, 0, 0});
    auto& sphere = Place(scene, "Sphere", {-1.4f, 2.4f, 0}).AddComponent<engine::MeshRenderer>();
    sphere.mesh = engine::MeshKind::Sphere;
    sphere.size = {1.3f, 1.3f, 1.3f};
    sphere.color = kBottom;

    // Particles: a looping fountain.
    GameObject& fountain = Place(scene, "Particles", {1.6f, 1.8f, 0});
    auto& particles = fountain.AddComponent<engine::ParticleSystem>();
    particles.looping = true;
    particles.rateOverTime = 40;
    // Drops whatever bursts the component starts with, leaving the steady rate as the source of
    // particles.
    particles.bursts.clear();
    particles.spreadDegrees = 50;
    particles.startSpeed = {3, 5};
    particles.gravityModifier = 0.6f;
    particles.startColor = Color::Hex(0xffd23f);
    particles.startColorAlt = kBottom;

    // An animation: a disc that bounces and pulses forever.
    GameObject& bouncer = Place(scene, "Bouncer", {4, 2.2f, 0});
    auto& ball = bouncer.AddComponent<engine::ShapeRenderer>();
    ball.size = {0.9f, 0.9f};
    ball.color = kTop;
    auto clip = std::make_shared<engine::AnimationClip>("bounce", 1.2f, true);
    // The first and last keys are equal and the last falls on the clip's length of 1.2, so the
    // loop restarts without a jump. The top of the bounce is halfway, at 0.6.
    clip->LocalPosition(bouncer, {{0, {4, 1.7f, 0}}, {0.6f, {4, 3.2f, 0}}, {1.2f, {4, 1.7f, 0}}},
                        engine::Interpolation::Smooth);
    // The disc is squashed at the lowest point, wide 1.2 and high 0.8, and round between 0.15 and
    // 1.05. These times follow the position keys, so both tracks must be changed together.
    clip->LocalScale(bouncer, {{0, {1.2f, 0.8f, 1}}, {0.15f, {1, 1, 1}}, {1.05f, {1, 1, 1}}, {1.2f, {1.2f, 0.8f, 1}}});
    bouncer.AddComponent<engine::Animator>().AddState("Bounce", clip);
}

void BuildUI(engine::Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Transform& root = canvas.transform();

    // A strip of scrolling texture at the bottom.
    auto& strip = Place(scene, "Scroll", {540, 60, 0}, &root).AddComponent<engine::RawImage>();
    strip.size = {1080, 120};
    strip.texture = BackgroundTile();
    // Nine tiles across and one up match the strip's 1080 by 120, which makes a tile 120 by 120
    // and keeps its dots round. The 0.3 shifts where the pattern begins.
    strip.uvRect = {0.3f, 0, 9, 1};

    Label(scene, root, "Title", {540, 1850}, {1000, 90}, "Gallery", 64).bold = true;

    // The scripts of the eight languages.
    const char* lines[] = {"English: Ready? Shoot!", "Español: ¡Dispara! Año, niño",
                           "Français: Tirez ! Ça, été, cœur",  "Português: Atire! Ação, coração",
                           "Русский: Стреляй! Щука, ёж",      "Deutsch: Schieß! Größe, Übung",
                           "Italiano: Spara! Perché, città",  "Indonesia: Tembak! Ayo main"};
    for (int i = 0; i < 8; ++i) {
        // Rows are 52 apart for labels 50 high, leaving a gap of 2. The first is at 840 and the
        // eighth at 840 - 7 * 52 = 476, above the rich text at 400.
        auto& label = Label(scene, root, "Lang" + std::to_string(i), {540, 840 - 52.0f * static_cast<float>(i)},
                            {1000, 50}, lines[i], 36);
        // The boxes share one position and width, so aligning left gives lines of different length
        // a common left edge.
        label.alignment = engine::Text::Align::Left;
    }

    auto& rich = Label(scene, root, "Rich", {540, 400}, {1000, 60},
                       "Rich text: <color=#ff6a3d>red-orange</color>, <b>bold</b>, <link=policy><color=#3d8bff>a link</color></link>",
                       34);
    // Label switched this on; without it the tagged text keeps its font size of 34.
    rich.bestFit = false;

    // Buttons for both players: the top one is turned to read from the top edge.
    for (int side = 0; side < 2; ++side) {
        const bool top = side == 1;
        // The two x positions add up to 1080, so the buttons lie at equal distances from the
        // middle, 540.
        GameObject& button = Place(scene, top ? "BtnGalleryTop" : "BtnGalleryBottom", {top ? 780.0f : 300.0f, 280, 0}, &root);
        // The label is added as a child of the button, so it turns along with it and needs no
        // rotation of its own.
        if (top) button.transform().SetLocalEulerAngles({0, 0, 180});
        auto& image = button.AddComponent<engine::Image>();
        image.size = {360, 130};
        image.cornerRadius = 40;
        image.color = top ? kTop : kBottom;
        button.AddComponent<engine::Button>();
        Label(scene, button.transform(), "Label", {0, 0}, {320, 100}, top ? "Top player" : "Bottom player", 40).bold = true;
    }

    // Images: a sprite keeping its aspect, and fills (horizontal and radial).
    auto& icon = Place(scene, "Icon", {140, 975, 0}, &root).AddComponent<engine::Image>();
    icon.size = {160, 160};
    icon.sprite = StarIcon();
    icon.preserveAspect = true;
    auto& bar = Place(scene, "FillBar", {420, 975, 0}, &root).AddComponent<engine::Image>();
    bar.size = {300, 60};
    // Half the height of 60, which makes the ends of the bar full half circles.
    bar.cornerRadius = 30;
    bar.color = Color::Hex(0x2ec4b6);
    bar.type = engine::Image::Type::Filled;
    bar.fillAmount = 0.65f;
    auto& dial = Place(scene, "FillRadial", {720, 975, 0}, &root).AddComponent<engine::Image>();
    dial.size = {150, 150};
    // A radius of 0.5 fills the one-unit sprite from edge to edge, so the radial fill cuts a round
    // dial and not a square.
    dial.sprite = engine::MakeSprite("disc", 1, [](engine::SpritePainter& p) { p.Circle({0, 0}, 0.5f, kBottom); });
    dial.type = engine::Image::Type::Filled;
    dial.fillMethod = engine::Image::FillMethod::Radial360;
    dial.fillAmount = 0.7f;
    auto& star = Place(scene, "StarFill", {940, 975, 0}, &root).AddComponent<engine::Image>();
    star.size = {150, 150};
    star.sprite = StarIcon();
    star.type = engine::Image::Type::Filled;
    star.fillMethod = engine::Image::FillMethod::Vertical;
    // Half of a vertical fill, on the same star that the icon shows whole.
    star.fillAmount = 0.5f;
}

}  // namespace

// BuildPhysicsDemo creates no camera, so its bodies are seen through the one BuildWorld makes.
void BuildGalleryScene(engine::Scene& scene) {
    BuildWorld(scene);
    BuildPhysicsDemo(scene);
    BuildUI(scene);
}

}  // namespace duo
