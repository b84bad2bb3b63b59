/*
 * Checks what the renderer puts on the screen, from the letterbox arithmetic up to finished
 * pixels. The drawing tests build a small scene on a software target, run frames through the test
 * rig, then look either at the vertices of the last draw list or at the frame saved as a PNG and
 * read back. The static layer tests draw one scene both in place and through layers and compare
 * the two pictures. A change to the scene shows in these results only once another frame has run.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/input/virtual_fingers.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/finger_rings.hpp"
#include "engine/render/letterbox.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

TEST(LetterboxTest, MapsSurfacePointsToLogicalPixelsWithBars) {
    struct Case {
        glm::vec2 surface;
        glm::vec2 point;
        glm::vec2 logical;
    };
    // Logical pixels are 1080 x 1920 with y upward, while surface y runs downward. A 1000 x 960
    // window is limited by its height: scale 960 / 1920 = 0.5, picture 1080 * 0.5 = 540 wide, and
    // (1000 - 540) / 2 = 230 left for each bar.
    const Case cases[] = {
        {{540, 960}, {0, 0}, {0, 1920}},            // exact half size: top-left corner
        {{540, 960}, {270, 480}, {540, 960}},       // centre
        {{1000, 960}, {230, 960}, {0, 0}},          // wide window: bars left and right, 230 px each
        {{1000, 960}, {500, 0}, {540, 1920}},
        {{540, 2000}, {270, 1000}, {540, 960}},     // tall window: bars above and below
        {{540, 2000}, {270, 10}, {540, 1920}},      // in the top bar: clamped onto the screen
        {{1000, 960}, {990, 500}, {1080, 920}},     // in the right bar: clamped
    };
    for (const Case& c : cases) {
        const glm::vec2 got = Letterbox::Fit(c.surface).ToLogical(c.point);
        EXPECT_NEAR(got.x, c.logical.x, 0.5f) << c.surface.x << "x" << c.surface.y;
        EXPECT_NEAR(got.y, c.logical.y, 0.5f) << c.surface.x << "x" << c.surface.y;
    }
    const Letterbox wide = Letterbox::Fit({1000, 960});
    // The way back to the surface: 230 of bar + 1080 * 0.5 = 770, the right edge of the picture.
    EXPECT_NEAR(wide.ToSurface({1080, 0}).x, 770, 0.5f);
}

class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        auto target = RenderTarget::CreateSoftware(540, 960);
        // Without a target, system stays null and the fixture still gets built, so a test that
        // draws has to check system before using it.
        if (target) system = &InstallRenderer(rig.engine(), std::move(target));
        GameObject& camera = GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetLocalPosition({0, 0, -10});
        camera.AddComponent<Camera>().backgroundColor = Color::Black();
    }
    testing::TestRig rig;
    RenderSystem* system = nullptr;
};

TEST_F(RenderTest, ScreenshotIsAPngOfTheLogicalAspect) {
    ASSERT_NE(system, nullptr);
    auto& disc = GameObject::Create("disc").AddComponent<ShapeRenderer>();
    disc.size = {4, 4};
    disc.color = Color(1, 0, 0, 1);
    rig.RunFrames(1);
    const auto file = rig.dataDir() / "shot.png";
    ASSERT_TRUE(system->SaveLastFrame(file));
    std::ifstream in(file, std::ios::binary);
    // Just enough of the file for the size: 8 bytes of signature, 4 of chunk length, 4 of chunk
    // type, then width and height of 4 bytes each.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(header[2], 'N');
    EXPECT_EQ(header[3], 'G');
    // PNG stores its numbers with the high byte first, so they are put together by hand, whatever
    // the machine's byte order. A width of 540 is stored as 0, 0, 2, 28: 2 * 256 + 28.
    const auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    EXPECT_EQ(be32(16), 540);  // IHDR width
    EXPECT_EQ(be32(20), 960);  // IHDR height
}

TEST(LetterboxDrawTest, NothingOffTheLogicalScreenShowsInTheBars) {
    testing::TestRig rig;
    RenderSystem& system = InstallRenderer(rig.engine(), RenderTarget::CreateSoftware(1000, 960));  // wider than 9:16
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetLocalPosition({0, 0, -10});
    camera.AddComponent<Camera>().backgroundColor = Color::Black();
    // A wide white bar across the whole world, far past both edges of the logical screen.
    auto& bar = GameObject::Create("bar").AddComponent<ShapeRenderer>();
    bar.shape = ShapeKind::RoundedRect;
    // At 100 logical pixels per unit and scale 0.5 the bar is 60 * 100 * 0.5 = 3000 surface pixels
    // long. Centred on x = 500 it would run from -1000 to 2000, so without clipping both sample
    // points in the black bars would be white.
    bar.size = {60, 2};
    rig.RunFrames(1);
    const auto file = rig.dataDir() / "wide.png";
    ASSERT_TRUE(system.SaveLastFrame(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Rows are pitch bytes apart, which may be more than width * 4. RGBA32 names the order of the
    // bytes in memory, so the first byte of a pixel is red on any machine.
    const auto red = [&](int x, int y) { return static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4]; };
    // The picture is 540 wide, centred: bars from 0 to 229 and from 770 on.
    EXPECT_GT(red(500, 480), 200) << "the bar shows inside the picture";
    EXPECT_EQ(red(100, 480), 0) << "and not in the left bar";
    EXPECT_EQ(red(900, 480), 0) << "nor in the right one";
    SDL_FreeSurface(rgba);
}

TEST_F(RenderTest, WorldShapeLandsWhereTheCameraPutsIt) {
    ASSERT_NE(system, nullptr);
    GameObject& o = GameObject::Create("disc");
    o.transform().SetLocalPosition({2, 3, 0});
    o.AddComponent<ShapeRenderer>().size = {1, 1};
    rig.RunFrames(1);
    const glm::vec3 screen = Camera::main()->WorldToScreenPoint({2, 3, 0});
    // The camera looks at the world's origin, which lands at the centre (540, 960). One unit is
    // 100 logical pixels, so (2, 3) moves the point by (200, 300), with y upward.
    EXPECT_NEAR(screen.x, 540 + 200, 1e-3);
    EXPECT_NEAR(screen.y, 960 + 300, 1e-3);
    // The disc's triangles are centred on that point.
    glm::vec2 sum{0, 0};
    // The average works because the disc is the only shape in the scene; another one would pull it
    // away. Should nothing be drawn, 0 / 0 gives NaN and the comparisons below fail.
    for (const Vertex& v : system->lastFrame().vertices()) sum += v.position;
    sum /= static_cast<float>(system->lastFrame().vertices().size());
    EXPECT_NEAR(sum.x, screen.x, 1.0f);
    EXPECT_NEAR(sum.y, screen.y, 1.0f);
}

TEST_F(RenderTest, AFingersRingIsDrawnOverEverythingOnlyWhileItsPlayerUsesIt) {
    ASSERT_NE(system, nullptr);
    const Color orange = Color::Hex(0xff6a3d);
    rig.engine().Provide(std::make_unique<VirtualFingers>(rig.engine()));
    rig.engine().Provide(std::make_unique<FingerRings>(
        rig.engine(), std::array{FingerLook{orange, FingerSymbol::Triangle},
                                 FingerLook{Color::Hex(0x3d8bff), FingerSymbol::Square}}));
    const Color green(0, 1, 0, 1);
    auto& disc = GameObject::Create("disc").AddComponent<ShapeRenderer>();  // under the finger
    // Centred on the screen with a radius of 10 units, or 1000 pixels, the disc reaches well past
    // the ring, whose centre is 480 pixels below its own.
    disc.size = {20, 20};
    disc.color = green;
    // Where the last frame drew the bottom player's colour, and whether only after everything else.
    auto ring = [&] {
        const std::vector<Vertex>& vertices = system->lastFrame().vertices();
        glm::vec2 sum{0, 0};
        int count = 0;
        bool last = true;
        for (const Vertex& v : vertices) {
            // Alpha is left out of the match, so a translucent vertex of the ring counts as well.
            const bool mine = v.color.r == orange.r && v.color.g == orange.g && v.color.b == orange.b;
            if (mine) {
                sum += v.position;
                ++count;
            }
            // One green vertex after the first orange one is enough to clear the flag. With no
            // ring at all it stays true, so it means something only together with a count above 0.
            if (count > 0 && v.color.g == green.g && v.color.r == 0) last = false;  // the disc after it
        }
        return std::tuple{count, count ? sum / static_cast<float>(count) : sum, last};
    };
    rig.RunFrames(1);
    EXPECT_EQ(std::get<0>(ring()), 0);

    rig.PressKey(KeyCode::Space);
    // No frame is run here between the key press and the reading, so this relies on PressKey
    // having drawn one.
    const auto [count, centre, last] = ring();
    EXPECT_GT(count, 0);
    EXPECT_NEAR(centre.x, 540, 1);
    EXPECT_NEAR(centre.y, 480, 1);
    EXPECT_TRUE(last);

    // Once the whole show time has passed without another press, the ring has to be gone from the
    // last frame.
    rig.RunSeconds(VirtualFinger::kShowSeconds);
    EXPECT_EQ(std::get<0>(ring()), 0);
}

// The frame drawn last, as RGBA pixels.
std::vector<Uint32> LastFrame(RenderSystem& system, const std::filesystem::path& file) {
    // An empty result stands for a frame that could not be saved or loaded; callers have to tell
    // it from a picture.
    std::vector<Uint32> pixels;
    if (!system.SaveLastFrame(file)) return pixels;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return pixels;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch counts bytes, so the row is found through a byte pointer before it is read as
        // pixels. Copying w pixels of each row leaves any padding out.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        pixels.insert(pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// The largest difference of one colour channel between two frames.
int LargestDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    // Frames of different sizes count as entirely different, 255 being the most a channel can
    // differ. Two empty frames are of equal size and give 0, so equality alone does not prove that
    // anything was drawn.
    int largest = a.size() == b.size() ? 0 : 255;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xff) -
                                                 static_cast<int>((b[i] >> shift) & 0xff)));
    return largest;
}

// A floor, a translucent ring on it, a moving disc over both, and a translucent frame on top: with the
// floor and the frame as static layers (the bottom one and one higher up) or drawn in place.
class StaticLayerTest : public RenderTest {
protected:
    StaticLayerTest() {
        floor = &Shape("floor", 0, ShapeKind::RoundedRect, {12, 16}, Color::Hex(0x2a6f97));
        floor->cornerRadius = 2;
        ring = &Shape("ring", 1, ShapeKind::Ring, {6, 6}, Color(1, 1, 1, 0.5f));
        disc = &Shape("disc", 2, ShapeKind::Circle, {2, 2}, Color::Hex(0xff7043));
        frame = &Shape("frame", 3, ShapeKind::RoundedRect, {10, 10}, Color(0.9f, 0.8f, 0.1f, 0.6f));
        // Only the outline is drawn, so the shapes underneath stay visible through the middle of
        // the frame.
        frame->filled = false;
        frame->outlineWidth = 0.3f;
        frame->outlineColor = Color(0.9f, 0.8f, 0.1f, 0.6f);
    }
    ShapeRenderer& Shape(const std::string& name, int order, ShapeKind kind, glm::vec2 size, Color color) {
        auto& shape = GameObject::Create(name).AddComponent<ShapeRenderer>();
        shape.shape = kind;
        shape.size = size;
        shape.color = color;
        shape.sortingOrder = order;
        return shape;
    }
    void SetStatic(bool still) {
        // The disc is never marked. Its order of 2 lies between the marked shapes, so floor and
        // ring (0 and 1) cannot share a layer with the frame (3) without changing what covers
        // what.
        for (ShapeRenderer* shape : {floor, ring, frame}) shape->staticLayer = still;
    }
    std::vector<Uint32> Frame(const std::string& name) {
        // The frame has to run first: saving only writes out what was drawn last. A name used
        // again overwrites the earlier file, which is fine as the pixels are already in memory.
        rig.RunFrames(1);
        return LastFrame(*system, rig.dataDir() / (name + ".png"));
    }
    ShapeRenderer *floor, *ring, *disc, *frame;
};

TEST_F(StaticLayerTest, LooksAsDrawnInPlaceWhileTheRestMoves) {
    ASSERT_NE(system, nullptr);
    // The places make the disc, of radius 1, overlap different things: the middle of the ring,
    // then the ring's edge (about 3.6 units out, against a radius of 3), then the top edge of the
    // frame at y = 5.
    for (const glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(3, -2, 0), glm::vec3(-4, 5, 0)}) {
        disc->transform().SetLocalPosition(at);
        SetStatic(false);
        const std::vector<Uint32> inPlace = Frame("in_place");
        SetStatic(true);
        const std::vector<Uint32> layered = Frame("layered");
        ASSERT_FALSE(inPlace.empty());
        // Straight alpha brings the blended layer back to within a few levels of rounding.
        EXPECT_LE(LargestDifference(inPlace, layered), 3) << "disc at " << at.x << ", " << at.y;
    }
}

TEST_F(StaticLayerTest, MarkingATableUpToAnOrderLeavesThePiecesAboveItLive) {
    GameObject& table = GameObject::Create("table");
    // MarkStaticLayer searches the children of the object it is given, so the shapes must hang
    // below the table to be found.
    for (ShapeRenderer* shape : {floor, ring, disc, frame}) shape->transform().SetParent(&table.transform());
    MarkStaticLayer(table, 1);
    EXPECT_TRUE(floor->staticLayer && ring->staticLayer);
    EXPECT_FALSE(disc->staticLayer || frame->staticLayer);
}

TEST_F(StaticLayerTest, IsDrawnAgainWhenWhatItShowsChanges) {
    ASSERT_NE(system, nullptr);
    SetStatic(true);
    // Draws the layers with the starting values, so that there is an old picture which could
    // wrongly be shown again.
    Frame("first");
    const auto change = [&](const char* what, const std::function<void()>& apply) {
        // The layered frame comes straight after the change, while the shapes are still marked;
        // the picture drawn in place then serves as the reference. Changes are not undone, so each
        // step builds on the ones before it.
        apply();
        const std::vector<Uint32> layered = Frame("layered");
        SetStatic(false);
        const std::vector<Uint32> inPlace = Frame("in_place");
        SetStatic(true);
        EXPECT_LE(LargestDifference(inPlace, layered), 3) << what;
    };
    change("colour", [&] { floor->color = Color::Hex(0x7b1fa2); });
    change("size", [&] { ring->size = {9, 9}; });
    change("place", [&] { frame->transform().SetLocalPosition({1, 2, 0}); });
    change("material", [&] {
        MaterialPropertyBlock block;
        // Shade multiplies the shape's own colour by this one, which halves red and blue. The
        // block is copied into the renderer, so it may go out of scope here.
        block.SetColor("_BaseColor", Color(0.5f, 1, 0.5f, 1));
        floor->SetPropertyBlock(block);
    });
    // Renderer::AddToLayerKey holds nothing of the camera, so this covers a change that the base
    // renderer's part of the key does not show.
    change("camera", [&] { Camera::main()->orthographicSize = 12; });
    // Switching the object off changes none of the ring's own fields; the layer has to notice that
    // one of its renderers is missing.
    change("gone", [&] { ring->gameObject().SetActive(false); });
}

}  // namespace
}  // namespace engine
