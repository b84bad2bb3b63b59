#include "games/hippos/hipos_hud.hpp"

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/hippos/ctrl_game_hipos.hpp"
#include "games/hippos/ctrl_indicador_puntos_hipo.hpp"
#include "games/hippos/hipos_look.hpp"
#include "match/top_side.hpp"

namespace duo {

using namespace hipos;
using engine::GameObject;
using glm::vec2;
using glm::vec3;

namespace {

constexpr vec2 kPuntosAbajo{150, 205};  // the top side's is its mirror image through the screen's centre
constexpr float kBajoPuntos = 108;      // from a score down to its target, in the side's own frame
constexpr float kVidaIndicador = 0.9f;  // seconds a floating label lasts
constexpr float kCentroCpuX = 125;      // the computer's marker, left of the top hippo's shoulder
constexpr float kMargenCpu = 20;        // from the screen's edge

vec2 Espejo(vec2 p) { return {1080 - p.x, 1920 - p.y}; }

// Under the score, as its side reads it: the top side's turned to face the top player, or upright against
// the computer.
void Meta(engine::Transform& hud, const Ctrl_GameHipos& game, bool arriba) {
    const vec2 bajo = kPuntosAbajo - vec2(0, kBajoPuntos);
    const vec2 at = !arriba ? bajo : SoloMatch() ? Espejo(kPuntosAbajo) - vec2(0, kBajoPuntos) : Espejo(bajo);
    const engine::Color color = (arriba ? palette::kTop : palette::kBottom).WithAlpha(0.75f);
    engine::Text& meta = ui::MakeText(hud, arriba ? "MetaArriba" : "MetaAbajo", at, {240, 60},
                                      "/ " + std::to_string(game.puntosGanar), 46, color, true);
    if (arriba) TopSide(meta.gameObject(), SoloView::Upright);
}

void ConstruirIndicador(GameObject& raiz) {
    engine::Text& texto = ui::MakeText(raiz.transform(), "Texto", {0, 0}, {260, 130}, "", 88, palette::kInk, true);
    texto.outlineWidth = 7;
    auto& indicador = raiz.AddComponent<Ctrl_IndicadorPuntosHipo>();
    indicador.txtPuntos = texto;
    indicador.color1 = kContorno1;
    indicador.color2 = kContorno2;
    indicador.colorN = kContornoN;

    auto clip = std::make_shared<engine::AnimationClip>("Subir", kVidaIndicador);
    GameObject& t = texto.gameObject();
    clip->LocalPosition(t, {{0, vec3(0)}, {0.25f, vec3(0, 70, 0)}, {kVidaIndicador, vec3(0, 130, 0)}});
    clip->LocalScale(t, {{0, vec3(0.5f)}, {0.12f, vec3(1.25f)}, {0.25f, vec3(1)}}, engine::Interpolation::Smooth);
    engine::Ref<engine::Text> ref(texto);
    clip->Float({{0, 1}, {0.55f, 1}, {kVidaIndicador, 0}}, [ref](const float& a) {
        if (!ref) return;
        ref->color.a = a;
        ref->outlineColor.a = a;
    });
    engine::Ref<Ctrl_IndicadorPuntosHipo> fin(indicador);
    clip->Event(kVidaIndicador, [fin] {
        if (fin) fin->TerminarAnim();
    });
    raiz.AddComponent<engine::Animator>().AddState("Subir", clip);
}

const engine::PrefabRef& PrefabIndicador() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfPuntos", ConstruirIndicador);
    return prefab;
}

}  // namespace

void ConstruirHud(engine::Transform& hud, Ctrl_GameHipos& game) {
    game.goPuntos = ui::MakeNode(hud, "Indicadores", {0, 0});
    game.pfPuntos = PrefabIndicador();
    MakeScorePair(hud, game,
                  {.bottom = kPuntosAbajo, .top = Espejo(kPuntosAbajo), .fontSize = 140, .size = {260, 150}});
    Meta(hud, game, false);
    Meta(hud, game, true);
    // Between the screen's edge and the hippo's shoulder, so that a long word ("Компьютер") shrinks to fit
    // rather than running off the screen or over the hippo.
    engine::Text& cpu = MakeCpuMarker(hud, {kCentroCpuX, 1920 - kPuntosAbajo.y});
    cpu.size.x = 2 * (kCentroCpuX - kMargenCpu);
    cpu.bestFit = true;
}

}  // namespace duo
