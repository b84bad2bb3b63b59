/*
 * Tests the UI through whole frames of a test rig: touches go in, frames run, and clicks, font
 * sizes, pixels or triangle counts come out. The touch tests share a fixture with an event system
 * and one canvas, while the drawing tests install a software renderer of their own, since text
 * needs its fonts. Positions are in canvas units, 1080 x 1920, although the render targets are 540
 * x 960 pixels. A frame must run between a change and the check that depends on it.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/render_system.hpp"
#include "engine/testing/test_rig.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

class UITest : public ::testing::Test {
protected:
    UITest() {
        rig.engine().Service<UIEventSystem>();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // Makes a 200 x 200 button centred on `at`, so it reaches 100 units to each side. The Image
    // gives it its size and, being a Graphic, is a raycast target by default.
    Button& MakeButton(const std::string& name, glm::vec2 at, Transform* parent = nullptr) {
        GameObject& o = GameObject::Create(name, parent ? parent : &canvas->transform());
        o.transform().SetLocalPosition({at, 0});
        o.AddComponent<Image>().size = {200, 200};
        return o.AddComponent<Button>();
    }

    testing::TestRig rig;
    GameObject* canvas = nullptr;
};

TEST_F(UITest, TwoFingersPressAndReleaseTwoButtonsAtOnce) {
    int topClicks = 0, bottomClicks = 0;
    Button& top = MakeButton("top", {540, 1700});
    Button& bottom = MakeButton("bottom", {540, 200});
    // The touch below is 20 units off the centre both ways, so it stays inside the button after
    // the half turn.
    top.transform().SetLocalEulerAngles({0, 0, 180});  // turned to the top player
    top.AddListener([&] { ++topClicks; });
    bottom.AddListener([&] { ++bottomClicks; });

    rig.TouchDown(1, {560, 1720});
    rig.TouchDown(2, {520, 180});
    rig.RunFrames(1);
    EXPECT_TRUE(top.pressed());
    EXPECT_TRUE(bottom.pressed());
    // The second finger lifts first, so a release that ended every press would fail the checks on
    // the top button.
    rig.TouchUp(2);
    rig.RunFrames(1);
    EXPECT_EQ(bottomClicks, 1);
    EXPECT_TRUE(top.pressed());  // the other finger still holds its button
    EXPECT_EQ(topClicks, 0);
    rig.TouchUp(1);
    rig.RunFrames(1);
    EXPECT_EQ(topClicks, 1);
}

TEST_F(UITest, LiftingOutsideTheButtonIsNoClick) {
    int clicks = 0;
    MakeButton("b", {540, 960}).AddListener([&] { ++clicks; });
    rig.TouchDown(1, {540, 960});
    rig.RunFrames(1);
    // The button spans y 860 to 1060, so the finger has left it well before it lifts.
    rig.TouchMove(1, {540, 400});
    rig.RunFrames(1);
    rig.TouchUp(1);
    rig.RunFrames(1);
    EXPECT_EQ(clicks, 0);
}

// Goes through the reasons for a tap to be ignored one at a time, lifting each before setting the
// next, so that a count of 0 has a single cause.
TEST_F(UITest, NonInteractableButtonAndBlockingGroupIgnoreTouches) {
    int clicks = 0;
    Button& b = MakeButton("b", {540, 960});
    b.AddListener([&] { ++clicks; });
    b.interactable = false;
    rig.Tap({540, 960});
    EXPECT_EQ(clicks, 0);

    b.interactable = true;
    GameObject& window = GameObject::Create("window", &canvas->transform());
    window.AddComponent<CanvasGroup>().interactable = false;
    // The button itself is interactable again; only the group above it now refuses the touch.
    b.transform().SetParent(&window.transform());
    rig.Tap({540, 960});
    EXPECT_EQ(clicks, 0);

    // A full-screen backdrop drawn over the button takes the touch.
    window.GetComponent<CanvasGroup>()->interactable = true;
    // Created after the window under the same canvas, so it is drawn later and lies on top.
    GameObject& backdrop = GameObject::Create("backdrop", &canvas->transform());
    backdrop.transform().SetLocalPosition({540, 960, 0});
    backdrop.AddComponent<Image>().size = {1080, 1920};
    rig.Tap({540, 960});
    EXPECT_EQ(clicks, 0);

    // Same tap, same place: the click that arrives now also shows that the earlier zeros did not
    // come from missing the button.
    backdrop.AddComponent<CanvasGroup>().blocksRaycasts = false;
    rig.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST(TextRenderTest, CyrillicTextDrawsPixels) {
    testing::TestRig rig;
    auto target = RenderTarget::CreateSoftware(540, 960);
    ASSERT_NE(target, nullptr);
    RenderSystem& system = InstallRenderer(rig.engine(), std::move(target));
    ASSERT_TRUE(system.text().ready());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& label = GameObject::Create("label", &canvas.transform());
    label.transform().SetLocalPosition({540, 960, 0});
    Text& text = label.AddComponent<Text>();
    text.size = {900, 200};
    text.text = "Привет, игрок!";
    rig.RunFrames(1);
    const auto file = rig.dataDir() / "text.png";
    ASSERT_TRUE(system.SaveLastFrame(file));
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    // A fixed byte order of R, G, B, A lets the loop read four bytes per pixel whatever format the
    // PNG loaded as.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    // White glyphs on the dark background, in the middle band of the screen (half size: y 430 to 530).
    int lit = 0;
    // The label is centred at 960 and 200 high; halved, that is row 480 with 50 on either side.
    // Rows are stepped by pitch, which may be larger than the width times 4.
    for (int y = 430; y < 530; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const auto* px = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            lit += px[0] > 160 && px[1] > 160 && px[2] > 160;
        }
    SDL_FreeSurface(rgba);
    EXPECT_GT(lit, 300);
}

TEST(TextRenderTest, AHyphenatedWordWrapsAtItsHyphenBeforeTheFontShrinks) {
    testing::TestRig rig;
    RenderSystem& system = InstallRenderer(rig.engine(), RenderTarget::CreateSoftware(540, 960));
    ASSERT_TRUE(system.text().ready());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    Text& text = GameObject::Create("label", &canvas.transform()).AddComponent<Text>();
    text.transform().SetLocalPosition({540, 960, 0});
    text.size = {228, 96};  // room for two lines, not for the whole word on one
    text.fontSize = 30;
    text.bold = true;
    text.bestFit = true;
    text.text = "Роботы-сумоисты";
    rig.RunFrames(1);
    // Exactly 30 means not one shrinking step was taken: the word was split after its hyphen and
    // its halves took a line each. Kept whole, it would be wider than 228 and the size would drop
    // to 28 or less.
    EXPECT_EQ(text.appliedFontSize(), 30);
}

TEST(TextRenderTest, BestFitShrinksALineThatDoesNotWrapUntilItFitsItsWidth) {
    testing::TestRig rig;
    auto target = RenderTarget::CreateSoftware(540, 960);
    ASSERT_NE(target, nullptr);
    InstallRenderer(rig.engine(), std::move(target));
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    // The labels share box and font size, so only the words and the wrapping can make their
    // results differ.
    const auto label = [&](const std::string& words, bool wrap) -> Text& {
        GameObject& object = GameObject::Create(words, &canvas.transform());
        object.transform().SetLocalPosition({540, 960, 0});
        Text& text = object.AddComponent<Text>();
        text.size = {500, 400};
        text.fontSize = 150;
        text.bestFit = true;
        text.wrap = wrap;
        text.text = words;
        return text;
    };
    Text& unwrapped = label("38 - 17 = 21", false);
    Text& wrapped = label("38 - 17 = 21", true);
    Text& shortLine = label("21", false);
    rig.RunFrames(1);
    EXPECT_LT(unwrapped.appliedFontSize(), 100);
    // Ending above the minimum shows that the loop stopped because the line fitted, not because it
    // ran out of sizes.
    EXPECT_GT(unwrapped.appliedFontSize(), unwrapped.minFontSize);
    // Sizes fall by 2 from 150, so this allows nine steps at most, down to 132.
    EXPECT_GT(wrapped.appliedFontSize(), 130);  // it wraps onto more lines instead
    // bestFit leaves a label alone when it fits at once.
    EXPECT_EQ(shortLine.appliedFontSize(), 150);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(CanvasDrawTest, LeavesOutWhatLiesOffTheScreenButNotTextThatMayRunOntoIt) {
    testing::TestRig rig;
    RenderSystem& system = InstallRenderer(rig.engine(), RenderTarget::CreateSoftware(540, 960));
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    const auto image = [&](glm::vec2 at) {
        GameObject& object = GameObject::Create("image", &canvas.transform());
        object.transform().SetLocalPosition({at, 0});
        Image& shown = object.AddComponent<Image>();
        shown.size = {200, 200};
        shown.cornerRadius = 40;
        return &object;
    };
    // Runs a frame and counts what it drew, three indices to a triangle.
    const auto triangles = [&] {
        rig.RunFrames(1);
        return system.lastFrame().indices().size() / 3;
    };
    GameObject* onScreen = image({540, 960});
    const std::size_t one = triangles();
    ASSERT_GT(one, 0u);
    // Each place lies just past one side: the left edge at 1100, the right edge at -20, the bottom
    // edge at 1950. An unchanged count means that the extra image added nothing.
    for (const glm::vec2 away : {glm::vec2(1080 + 120, 960), glm::vec2(-120, 960), glm::vec2(540, 2050)}) {
        GameObject* offScreen = image(away);
        EXPECT_EQ(triangles(), one) << away.x << ", " << away.y;
        // Hidden again so that the next place is measured alone.
        offScreen->SetActive(false);
    }
    onScreen->SetActive(false);
    // Its left edge is at 1070, so 10 units are on the screen and it must be drawn. The first
    // image is hidden by now and can't account for the triangles.
    GameObject* edge = image({1080 + 90, 960});  // a sliver of it shows
    EXPECT_GT(triangles(), 0u);
    edge->SetActive(false);

    GameObject& label = GameObject::Create("label", &canvas.transform());
    // The rectangle starts at 1090, wholly off the screen, but the centred line runs out of it on
    // both sides and back into view. Skipping it by its rectangle would lose visible text.
    label.transform().SetLocalPosition({1080 + 60, 960, 0});
    Text& text = label.AddComponent<Text>();
    text.size = {100, 80};
    text.wrap = false;
    text.text = "A line far wider than its box";
    EXPECT_GT(triangles(), 0u);
}

}  // namespace
}  // namespace engine
