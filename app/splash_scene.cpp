/*
 * Builds the splash scene: the camera, the application-wide object with its managers and windows,
 * the consent window and the animated logo. One animation clip runs the splash: it brings the
 * discs together, fades the name in, triggers the sound and finally loads the menu scene.
 */
#include <memory>

#include "app/frame_scenes.hpp"
#include "frame/game_manager.hpp"
#include "app/rate_prompt.hpp"
#include "app/splash_anim_functions.hpp"
#include "frame/ui_kit.hpp"
#include "audio/audio_manager.hpp"
#include "audio/sound_catalog.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/ctrl_tutorial.hpp"
#include "frame/tutorial_window.hpp"
#include "services/analytics_manager.hpp"
#include "services/consent_window.hpp"
#include "texts/game_texts_container.hpp"

namespace duo {
namespace {

// The application-wide object: the managers, the tutorial window and the rate prompt.
void BuildApplicationObject(engine::Scene& scene) {
    engine::GameObject& app = scene.CreateObject("GameManager");
    auto& manager = app.AddComponent<GameManager>();
    app.AddComponent<GameTextsContainer>();
    app.AddComponent<AudioManager>().audioClick = SoundCatalog::ButtonClick();
    // Both windows get this object's transform as their parent, and the manager keeps them so that
    // it can show them later.
    manager.vTutorial = BuildTutorialWindow(app.transform());
    manager.vRate = BuildRatePrompt(app.transform());

    scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
}

// Two discs, one for each side, meet in the middle under the name.
void BuildSplash(engine::Scene& scene) {
    engine::GameObject& canvas = ui::MakeCanvas(scene, "SplashCanvas", 0);
    engine::Transform& root = canvas.transform();
    // The discs hang under a node of their own, so one scale track grows both while each slides in
    // the node's local space.
    engine::GameObject& logo = ui::MakeNode(root, "Logo", {540, 1040});
    engine::Transform& mark = logo.transform();
    // At rest the centres are 180 apart and the images 260 wide, so the discs overlap by 80.
    auto& bottom = ui::MakeNode(mark, "Bottom", {-90, 0}).AddComponent<engine::Image>();
    bottom.size = {260, 260};
    bottom.sprite = engine::MakeSprite("splash_bottom", 1, [](engine::SpritePainter& p) { p.Circle({0, 0}, 0.5f, palette::kBottom); });
    auto& top = ui::MakeNode(mark, "Top", {90, 0}).AddComponent<engine::Image>();
    top.size = {260, 260};
    top.sprite = engine::MakeSprite("splash_top", 1, [](engine::SpritePainter& p) { p.Circle({0, 0}, 0.5f, palette::kTop); });
    engine::Text& title = ui::MakeText(root, "Name", {540, 760}, {900, 140}, "Duo Arcade", 110, palette::kInk, true);

    auto& splash = canvas.AddComponent<SplashAnimFunctions>();
    splash.sound = SoundCatalog::Splash();
    splash.sceneToGo = kMenuScene;

    auto clip = std::make_shared<engine::AnimationClip>("splash", 2.6f);
    // Grows past full size to 1.12 at 0.45 s, then settles at 1 by 0.65 s.
    clip->LocalScale(logo, {{0, {0.2f, 0.2f, 1}}, {0.45f, {1.12f, 1.12f, 1}}, {0.65f, {1, 1, 1}}});
    // The last keys repeat the positions given when the discs were made, so they end where the
    // layout put them.
    clip->LocalPosition(bottom.gameObject(), {{0, {-260, 0, 0}}, {0.5f, {-90, 0, 0}}}, engine::Interpolation::Smooth);
    clip->LocalPosition(top.gameObject(), {{0, {260, 0, 0}}, {0.5f, {90, 0, 0}}}, engine::Interpolation::Smooth);
    engine::Ref<engine::Text> name(title);
    // The name stays invisible until 0.5 s, when the discs have met, and is fully shown at 1 s.
    // The reference is checked at each call because the text may be gone by then.
    clip->Float({{0, 0}, {0.5f, 0}, {1.0f, 1}}, [name](const float& a) {
        if (engine::Text* t = name.get()) t->color = palette::kInk.WithAlpha(a);
    });
    engine::Ref<SplashAnimFunctions> functions(splash);
    clip->Event(0.15f, [functions] { functions->PlaySound(); });
    // This is the clip's full length, so the finished picture stays for 1.6 s before the menu
    // loads.
    clip->Event(2.6f, [functions] { functions->GoToScene(); });
    canvas.AddComponent<engine::Animator>().AddState("Splash", clip);
}

}  // namespace

void BuildSplashScene(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>().backgroundColor = palette::kBackground;
    BuildApplicationObject(scene);
    BuildConsentWindow(scene);
    BuildSplash(scene);
}

}  // namespace duo
