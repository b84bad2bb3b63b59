/*
 * Builds a message with one label per player and one animation for both, and shows it by filling
 * in the labels and replaying that animation. The object starts inactive and its clip deactivates
 * it again at the end, so callers need not hide it.
 */
#include "match/banner.hpp"

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "frame/game_manager.hpp"
#include "frame/ui_kit.hpp"
#include "match/top_side.hpp"

namespace duo {

void Banner::Show(const std::string& text, engine::Color color) {
    // A label that is unset or already gone is skipped.
    for (engine::Text* label : {txtAbajo.get(), txtArriba.get()})
        if (label) {
            label->text = text;
            label->color = color;
        }
    ui::Replay(gameObject());
}

void Banner::ShowKey(const std::string& key, engine::Color color) { Show(Translated(key), color); }

Banner& MakeBanner(engine::Transform& hud, const BannerLayout& layout) {
    engine::GameObject& object = ui::MakeNode(hud, "Aviso", {0, 0});
    auto& fade = object.AddComponent<engine::CanvasGroup>();
    fade.blocksRaycasts = false;
    auto& banner = object.AddComponent<Banner>();
    engine::Text* labels[2];
    for (int copy = 0; copy < 2; ++copy) {
        const bool top = copy == 1;
        engine::Text& label = ui::MakeText(object.transform(), top ? "AvisoArriba" : "AvisoAbajo", top ? layout.top : layout.bottom,
                                           layout.size, "", layout.fontSize, engine::Color::White(), true);
        label.outlineWidth = 8;
        label.outlineColor = layout.outline;
        labels[copy] = &label;
    }
    TopSide(labels[1]->gameObject(), SoloView::Hidden);
    banner.txtAbajo = *labels[0];
    banner.txtArriba = *labels[1];

    // The fade takes the last 0.3 s: with 1.4 s it starts at 1.1 s. Keep the duration above 0.6 s,
    // or the fade begins before the pop-in has ended.
    const float end = layout.seconds;
    auto clip = std::make_shared<engine::AnimationClip>("aviso", end);
    for (engine::Text* label : labels)
        clip->LocalScale(label->gameObject(), {{0, glm::vec3(0.5f)}, {0.15f, glm::vec3(1.15f)}, {0.3f, glm::vec3(1)}},
                         engine::Interpolation::Smooth);
    // The clip's callback holds a Ref and checks it, so it does not write to a group that has been
    // destroyed.
    engine::Ref<engine::CanvasGroup> fadeRef(fade);
    clip->Float({{0, 1}, {end - 0.3f, 1}, {end, 0}}, [fadeRef](const float& alpha) {
        if (fadeRef) fadeRef->alpha = alpha;
    });
    clip->Active(object, {{0, true}, {end, false}});
    auto& animator = object.AddComponent<engine::Animator>();
    // Unscaled time keeps the message moving even when the time scale is 0.
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    animator.AddState("Aviso", clip);
    object.SetActive(false);
    return banner;
}

}  // namespace duo
