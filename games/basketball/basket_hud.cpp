/*
 * Builds one court's labels and touch panel and hands each to the object that drives it: points
 * and clock to the game; streak badge, "+1" and hint to the court. It runs once per court, after
 * campo.iJugador is set, because that number picks the side, names, colours and positions. The
 * match mode is read during the build, so it must be settled before the call. The badge and the
 * "+1" start hidden, and activating them is what plays their animation.
 */
#include "games/basketball/basket_hud.hpp"

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "games/basketball/basket_layout.hpp"
#include "games/basketball/ctrl_campo_basket.hpp"
#include "games/basketball/ctrl_game_basket.hpp"
#include "games/basketball/ctrl_panel_tiro.hpp"
#include "match/top_side.hpp"

namespace duo {

using engine::Color;
using engine::GameObject;
using glm::vec2;
using glm::vec3;

namespace {

constexpr vec2 kMarcador{200, 820};  // the corner of the points, in the bottom half
constexpr vec2 kReloj{0, -105};      // from the points, as their player reads them
constexpr vec2 kRacha{178, 8};
constexpr vec2 kSobreAro{0, 150};  // the "+1", above the rim
constexpr vec2 kAyuda{540, 160};
constexpr float kSombra = 8;  // the outline round the labels

engine::Text& Rotulo(engine::Transform& parent, const std::string& name, vec2 at, vec2 size, float letra, Color color) {
    engine::Text& text = ui::MakeText(parent, name, at, size, "", letra, color, true);
    text.outlineWidth = kSombra;
    text.outlineColor = Color(0, 0, 0, 0.55f);
    return text;
}

// Pops in each time it is shown.
void Pop(GameObject& object) {
    auto clip = std::make_shared<engine::AnimationClip>("pop", 0.35f);
    clip->LocalScale(object, {{0, vec3(0.3f)}, {0.2f, vec3(1.25f)}, {0.35f, vec3(1)}}, engine::Interpolation::Smooth);
    object.AddComponent<engine::Animator>().AddState("Pop", clip);
}

// Rises and fades each time it is shown, then hides.
void Subir(engine::Text& text) {
    GameObject& object = text.gameObject();
    engine::Ref<engine::Text> ref(text);
    const Color color = text.color;
    auto clip = std::make_shared<engine::AnimationClip>("subir", 0.9f);
    // The keys are absolute local positions, so the label must stand at its parent's origin; an
    // offset of its own would be lost. That is why the "+1" gets a node of its own to hold its
    // place above the rim.
    clip->LocalPosition(object, {{0, vec3(0)}, {0.9f, vec3(0, 90, 0)}}, engine::Interpolation::Smooth);
    clip->LocalScale(object, {{0, vec3(0.5f)}, {0.15f, vec3(1.2f)}, {0.3f, vec3(1)}}, engine::Interpolation::Smooth);
    // The fade reuses the colour the label had when Subir was called, so a colour set later is
    // overwritten while the clip runs.
    clip->Float({{0, 1}, {0.55f, 1}, {0.9f, 0}}, [ref, color](const float& a) {
        if (ref) ref->color = color.WithAlpha(a);
    });
    clip->Active(object, {{0, true}, {0.9f, false}});
    object.AddComponent<engine::Animator>().AddState("Subir", clip);
    object.SetActive(false);
}

}  // namespace

void ConstruirHudCampo(engine::Transform& hud, Ctrl_GameBasket& game, Ctrl_CampoBasket& campo) {
    const bool arriba = campo.iJugador == 1;
    // Against the computer the top court's labels stay upright: their offsets mirror instead.
    const float espejo = arriba && SoloMatch() ? -1.0f : 1.0f;
    const std::string lado = arriba ? "Arriba" : "Abajo";
    const Color color = arriba ? palette::kTop : palette::kBottom;
    // A half turn about the screen's centre (540, 960): the points' corner (200, 820) becomes
    // (880, 1100) for the top court.
    const auto en = [arriba](vec2 abajo) { return arriba ? vec2(1080, 1920) - abajo : abajo; };

    auto& panel = ui::MakePanel(hud, "PanelTiro" + lado, en({540, 480}), {1080, 960}, Color(0, 0, 0, 0), 0);
    panel.gameObject().AddComponent<Ctrl_PanelTiro>().campo = campo;
    if (arriba) TopSide(panel.gameObject(), SoloView::Hidden);

    GameObject& marcador = ui::MakeNode(hud, "Marcador" + lado, en(kMarcador));
    engine::Transform& m = marcador.transform();
    engine::Text& puntos = Rotulo(m, "Puntos" + lado, {0, 0}, {240, 150}, 130, color);
    game.MostrarPuntos(campo.lado(), puntos);
    engine::Text& reloj = Rotulo(m, "Reloj" + lado, espejo * kReloj, {240, 76}, 60, palette::kInk);
    (arriba ? game.txtT1 : game.txtT2) = reloj;
    // The game already holds this clock by now, so in Solo it still has a label to write to, only
    // a hidden one.
    if (arriba && SoloMatch()) reloj.gameObject().SetActive(false);
    // With espejo at -1 the top badge stands at x = 880 - 178 = 702, towards the middle, instead
    // of at 1058, close to the screen's edge at 1080.
    engine::Text& racha = Rotulo(m, "Racha" + lado, espejo * kRacha, {150, 100}, 84, palette::kAccent);
    Pop(racha.gameObject());
    racha.gameObject().SetActive(false);
    campo.txtPuntosNuevos = racha;
    if (arriba) TopSide(marcador, SoloView::Upright);

    // Above the rim as the court's player sees it; against the computer, above it on the screen.
    const vec2 aro = basket::EnPantalla(basket::kAro, arriba);
    // The bottom rim is at (870, 560), so its "+1" starts at (870, 710). The top rim is at (210,
    // 1360): the "+1" starts at (210, 1210) with two players and at (210, 1510) in Solo.
    const vec2 sobre = arriba && !SoloMatch() ? -kSobreAro : kSobreAro;
    GameObject& sobreAro = ui::MakeNode(hud, "SobreAro" + lado, aro + sobre);
    engine::Text& mas = Rotulo(sobreAro.transform(), "MasPuntos" + lado, {0, 0}, {220, 110}, 90, palette::kAccent);
    Subir(mas);
    campo.txtMasPuntos = mas;
    if (arriba) TopSide(sobreAro, SoloView::Upright);

    engine::Text& ayuda = ui::MakeLabel(hud, "Ayuda" + lado, en(kAyuda), {1000, 90}, "basket_arrastra", 46,
                                        palette::kInk.WithAlpha(0.8f), true);
    campo.goAyuda = ayuda.gameObject();
    if (arriba) {
        TopSide(ayuda.gameObject(), SoloView::Hidden);
        // The 135 is added after the turn, so the marker stands up the screen from the points, at
        // (880, 1235).
        MakeCpuMarker(hud, en(kMarcador) + vec2(0, 135), 54);
    }
}

}  // namespace duo
