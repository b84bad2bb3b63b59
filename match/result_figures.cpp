/*
 * Builds the figure that shows how one player did: three variants, each a face with a caption, of
 * which an animator shows at most one. BuildResultFigure returns that animator, resting in Idle
 * with nothing visible, and the caller's trigger "win", "lose" or "draw" picks the variant and its
 * movement.
 */
#include "match/result_figures.hpp"

#include <memory>

#include "frame/ui_kit.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace duo {
namespace {

using engine::Color;
using glm::vec2;

// The values index kNames in Face, so the two must keep the same order.
enum class Mood { Happy, Sad, Even };

engine::SpriteRef Face(Mood mood) {
    static constexpr const char* kNames[] = {"face_win", "face_lose", "face_draw"};
    return engine::MakeSprite(kNames[static_cast<int>(mood)], 1, [mood](engine::SpritePainter& p) {
        p.Circle({0, 0}, 0.48f, mood == Mood::Happy ? palette::kAccent : palette::kNeutral);
        p.Circle({-0.16f, 0.12f}, 0.06f, palette::kBackground);
        p.Circle({0.16f, 0.12f}, 0.06f, palette::kBackground);
        // The mouths are lines of points: the smile's corners, at -0.08, are higher than its
        // middle, at -0.24, and the frown's are lower.
        const vec2 smile[5] = {{-0.24f, -0.08f}, {-0.12f, -0.2f}, {0, -0.24f}, {0.12f, -0.2f}, {0.24f, -0.08f}};
        const vec2 frown[5] = {{-0.22f, -0.26f}, {-0.11f, -0.17f}, {0, -0.15f}, {0.11f, -0.17f}, {0.22f, -0.26f}};
        const vec2 flat[2] = {{-0.2f, -0.18f}, {0.2f, -0.18f}};
        // The flat mouth has two points and the others five, so it is an array of another type and
        // cannot share their conditional expression.
        if (mood == Mood::Even)
            p.Line(flat, 0.07f, palette::kBackground);
        else
            p.Line(mood == Mood::Happy ? smile : frown, 0.07f, palette::kBackground);
    });
}

engine::GameObject& Variant(engine::Transform& parent, const char* name, Mood mood, const char* key) {
    engine::GameObject& node = ui::MakeNode(parent, name, {0, 0});
    auto& face = ui::MakeNode(node.transform(), "Cara", {0, 60}).AddComponent<engine::Image>();
    face.size = {220, 220};
    face.sprite = Face(mood);
    ui::MakeLabel(node.transform(), "Texto", {0, -100}, {800, 100}, key, 70,
                  mood == Mood::Happy ? palette::kAccent : palette::kInkDim, true);
    // Inactive from the start, so that no face shows before the animator first runs.
    node.SetActive(false);
    return node;
}

}  // namespace

engine::Ref<engine::Animator> BuildResultFigure(engine::Transform& parent, vec2 at, const char* winKey, const char* loseKey) {
    engine::GameObject& figure = ui::MakeNode(parent, "Figura", at);
    engine::GameObject& win = Variant(figure.transform(), "Gana", Mood::Happy, winKey);
    engine::GameObject& lose = Variant(figure.transform(), "Pierde", Mood::Sad, loseKey);
    engine::GameObject& draw = Variant(figure.transform(), "Empata", Mood::Even, "fin_empate");

    auto idle = std::make_shared<engine::AnimationClip>("idle", 0.01f);
    // Every clip sets all three variants, not just its own, so none depends on what the state
    // before it left visible.
    idle->Active(win, {{0, false}}).Active(lose, {{0, false}}).Active(draw, {{0, false}});
    auto cheer = std::make_shared<engine::AnimationClip>("win", 1.2f, true);
    cheer->Active(win, {{0, true}}).Active(lose, {{0, false}}).Active(draw, {{0, false}});
    // The bounce is back at its starting values at 0.6 s, which leaves the second half of the 1.2
    // s clip as a rest.
    cheer->LocalScale(win, {{0, {1, 1, 1}}, {0.3f, {1.12f, 1.12f, 1}}, {0.6f, {1, 1, 1}}}, engine::Interpolation::Smooth);
    cheer->LocalPosition(win, {{0, {0, 0, 0}}, {0.3f, {0, 24, 0}}, {0.6f, {0, 0, 0}}}, engine::Interpolation::Smooth);
    auto droop = std::make_shared<engine::AnimationClip>("lose", 0.8f);
    droop->Active(lose, {{0, true}}).Active(win, {{0, false}}).Active(draw, {{0, false}});
    // The sad variant sinks 30 units to its built position and stays there.
    droop->LocalPosition(lose, {{0, {0, 30, 0}}, {0.8f, {0, 0, 0}}}, engine::Interpolation::Smooth);
    auto even = std::make_shared<engine::AnimationClip>("draw", 0.6f);
    even->Active(draw, {{0, true}}).Active(win, {{0, false}}).Active(lose, {{0, false}});
    even->LocalScale(draw, {{0, {0.8f, 0.8f, 1}}, {0.6f, {1, 1, 1}}}, engine::Interpolation::Smooth);

    auto& animator = figure.AddComponent<engine::Animator>();
    // Runs on real time, so the result also moves while the game's time is stopped.
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    animator.AddParameter("win", engine::ParameterType::Trigger)
        .AddParameter("lose", engine::ParameterType::Trigger)
        .AddParameter("draw", engine::ParameterType::Trigger);
    animator.AddState("Idle", idle).AddState("Win", cheer).AddState("Lose", droop).AddState("Draw", even);
    // All transitions leave from Idle and none returns, so the first trigger decides the figure
    // for good.
    animator.AddTransition("Idle", "Win", {{"win"}});
    animator.AddTransition("Idle", "Lose", {{"lose"}});
    animator.AddTransition("Idle", "Draw", {{"draw"}});
    return animator;
}

}  // namespace duo
