/*
 * Builds one side's race HUD under a root node of its own and returns the bar controller, which is
 * created first because the later builders fill in its references. Positions of the main parts go
 * through Lado, which turns an offset seen from the player's seat into HUD pixels, so the same
 * builders serve both sides. Data flows two ways afterwards: a press on the button calls the game
 * with the side's number, while the bar, its effects, the computer's light and the progress strip
 * are nodes handed to controllers to move or show. Effects are built inactive, and their own clips
 * switch them off again at the end.
 */
#include "games/turtlerace/tortugas_hud.hpp"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "games/turtlerace/ctrl_barra_mov_tortugas.hpp"
#include "games/turtlerace/ctrl_game_tortugas.hpp"
#include "games/turtlerace/ctrl_progreso_tortugas.hpp"
#include "games/turtlerace/tortugas_art.hpp"
#include "games/turtlerace/tortugas_look.hpp"
#include "match/top_side.hpp"

namespace duo {

using namespace tortugas;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Transform;
using glm::vec2;
using glm::vec3;

namespace {

constexpr float kEfecto = 0.8f;  // seconds a tap's effect shows

// Where one side's parts go: `d` from the centre line towards the side's player, `x` to that player's
// right.
struct Lado {
    int iLado;    // 1: the bottom side, 2: the top side
    bool girado;  // the top side against a human, turned to face the top edge
    Color color;

    bool arriba() const { return iLado == 2; }
    // Used as a suffix for node names, so side 1 gets "BarraAbajo" and side 2 "BarraArriba".
    std::string nombre() const { return arriba() ? "Arriba" : "Abajo"; }
    // HUD y grows upwards, so the bottom side subtracts d from 960 and the top side adds it.
    // En(100, 690) gives {640, 270} at the bottom, {440, 1650} for a turned top side, whose right
    // hand is the screen's left, and {640, 1650} for an upright one.
    vec2 En(float x, float d) const {
        if (!arriba()) return {540 + x, look::kCentroY - d};
        return girado ? vec2{540 - x, look::kCentroY + d} : vec2{540 + x, look::kCentroY + d};
    }
    // Leaves the bottom side alone. For the top side, inSolo says what becomes of the object in
    // Solo: the bar and strip take the default, the tap button asks to be hidden.
    void Orientar(GameObject& object, SoloView inSolo = SoloView::Upright) const {
        if (arriba()) TopSide(object, inSolo);
    }
};

// A panel with square corners that carries a sprite and takes no raycasts, so pictures laid over
// the tap button do not catch the presses meant for it.
Image& Dibujo(Transform& parent, const std::string& name, vec2 at, vec2 size, engine::SpriteRef sprite,
              Color color = Color::White()) {
    Image& image = ui::MakePanel(parent, name, at, size, color, 0);
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

// Returns the same text, so that a caller can go on setting it up or store it in a controller.
engine::Text& Rotulo(engine::Text& text, Color color) {
    text.color = color;
    text.outlineWidth = 6;
    text.outlineColor = look::kTintaOscura;
    return text;
}

// A tap's effect: shown at the marker by the bar, it pops, rises and fades out, then hides itself.
GameObject& Efecto(Transform& barra, const std::string& name, float subida,
                   const std::function<void(Transform&)>& contenido) {
    // Two nodes share the work: the outer one can be placed and switched on, while the clip moves
    // the inner one. The rise therefore starts from wherever the outer node was put.
    GameObject& efecto = ui::MakeNode(barra, name, {0, 0});
    GameObject& cuerpo = ui::MakeNode(efecto.transform(), "Cuerpo", {0, 0});
    auto& grupo = cuerpo.AddComponent<engine::CanvasGroup>();
    grupo.blocksRaycasts = false;
    contenido(cuerpo.transform());
    // The clip's callback holds a Ref and checks it before writing, so it does nothing once the
    // group is gone.
    engine::Ref<engine::CanvasGroup> ref(grupo);
    auto clip = std::make_shared<engine::AnimationClip>(name, kEfecto);
    // The pop goes from half size to 15% over at 0.12 s and settles at full size at 0.22 s; the
    // rise takes the whole clip.
    clip->LocalScale(cuerpo, {{0, vec3(0.5f)}, {0.12f, vec3(1.15f)}, {0.22f, vec3(1)}}, engine::Interpolation::Smooth);
    clip->LocalPosition(cuerpo, {{0, vec3(0)}, {kEfecto, vec3(0, subida, 0)}}, engine::Interpolation::Smooth);
    // Full strength until 0.5 s, then down to nothing at 0.8 s, the moment the next track switches
    // the outer node off.
    clip->Float({{0, 1}, {0.5f, 1}, {kEfecto, 0}}, [ref](const float& alpha) {
        if (ref) ref->alpha = alpha;
    });
    clip->Active(efecto, {{0, true}, {kEfecto, false}});
    efecto.AddComponent<engine::Animator>().AddState(name, clip);
    efecto.SetActive(false);
    return efecto;
}

// Stars that burst out of a good tap.
void Chispas(Transform& efecto) {
    constexpr int kChispas = 7;
    auto clip = std::make_shared<engine::AnimationClip>("chispas", kEfecto);
    for (int i = 0; i < kChispas; ++i) {
        // The stars fan out over the upper half only: from 18 degrees for the first to 162 for the
        // seventh, 24 apart, with the fourth going straight up.
        const float a = std::numbers::pi_v<float> * (0.1f + 0.8f * static_cast<float>(i) / (kChispas - 1));
        Image& chispa = Dibujo(efecto, "Chispa", {0, 0}, {34, 34}, EstrellaSprite());
        const vec3 hasta = 120.0f * vec3(std::cos(a), std::sin(a), 0);
        clip->LocalPosition(chispa.gameObject(), {{0, vec3(0)}, {0.45f, hasta}}, engine::Interpolation::Smooth);
        // Neighbours spin in opposite directions. The spin lasts the whole effect, though the
        // stars reach their 120 pixels at 0.45 s.
        clip->LocalEuler(chispa.gameObject(), {{0, vec3(0)}, {kEfecto, vec3(0, 0, i % 2 == 0 ? 180 : -180)}});
    }
    efecto.gameObject().AddComponent<engine::Animator>().AddState("Chispas", clip);
}

// Lays out the bar in its own local coordinates, with the middle at 0, and gives the controller
// the marker, the mark, both effects and their texts. Only the node as a whole is turned for the
// top side.
void Barra(Transform& hud, const Lado& lado, Ctrl_BarraMovTortugas& barra) {
    GameObject& nodo = ui::MakeNode(hud, "Barra" + lado.nombre(), lado.En(0, look::kDistBarra));
    lado.Orientar(nodo);
    Transform& t = nodo.transform();
    // The frame shows 32 pixels beyond the bar at each end and 25 above and below; a corner radius
    // of half its height makes the ends round.
    ui::MakePanel(t, "Marco", {0, 0}, look::kTamMarcoBarra, look::kMarcoBarra, look::kTamMarcoBarra.y / 2)
        .raycastTarget = false;
    Dibujo(t, "Zonas", {0, 0}, look::kTamBarra, BarraSprite());
    // The good zone's sign, for who cannot tell its colour.
    Dibujo(t, "EstrellaZona", {0, look::kTamMarcoBarra.y / 2 + 8}, {52, 52}, EstrellaSprite());
    // 40 by 110 against the marker's 30 by 124: wider and shorter, so its sides still show when
    // the marker stands on it. It stays hidden until something activates it.
    Image& marca =
        Dibujo(t, "Marca", {0, 0}, look::kTamMarcador + vec2(10, -14), MarcadorSprite(), look::kMarcaPerfecta);
    marca.gameObject().SetActive(false);
    Image& marcador = Dibujo(t, "Marcador", {-barra.movX, 0}, look::kTamMarcador, MarcadorSprite(), look::kMarcador);
    barra.imgMov = marcador;
    barra.imgMarca = marca;

    // The lambda may capture barra by reference because Efecto runs it before returning and does
    // not keep it. "+125" is only the starting text.
    barra.goPartPerfecto = Efecto(t, "EfectoPerfecto", 50, [&barra](Transform& cuerpo) {
        GameObject& chispas = ui::MakeNode(cuerpo, "Chispas", {0, 90});
        Chispas(chispas.transform());
        Rotulo(ui::MakeLabel(cuerpo, "Perfecto", {0, 152}, {560, 90}, "tortugas_perfecto", 72, look::kZonaVerde, true),
               look::kZonaVerde)
            .bestFit = true;
        barra.txtAvancePerfecto = Rotulo(
            ui::MakeText(cuerpo, "AvancePerfecto", {0, 96}, {260, 70}, "+125", 58, look::kTinta, true), look::kTinta);
    });
    // A poor tap shows its advance alone, without a word or stars, and rises 40 pixels instead of
    // 50.
    barra.goPartNormal = Efecto(t, "EfectoNormal", 40, [&barra](Transform& cuerpo) {
        barra.txtAvanceNormal =
            Rotulo(ui::MakeText(cuerpo, "AvanceNormal", {0, 104}, {260, 80}, "+25", 64, look::kMarcaNormal, true),
                   look::kMarcaNormal);
    });
}

void Boton(Transform& hud, const Lado& lado, Ctrl_GameTortugas& game) {
    ui::ButtonParts parts = ui::MakeButton(hud, lado.arriba() ? "BtnTapTop" : "BtnTapBottom",
                                           lado.En(0, look::kDistBoton), look::kTamBoton, lado.color, "");
    parts.image.cornerRadius = look::kEsquinaBoton;
    Transform& b = parts.object.transform();
    ui::MakePanel(b, "Brillo", {0, look::kTamBoton.y * 0.22f}, {look::kTamBoton.x - 60, look::kTamBoton.y * 0.4f},
                  Color(1, 1, 1, 0.1f), look::kEsquinaBoton - 20)
        .raycastTarget = false;
    Dibujo(b, "Huella", {-250, 0}, {190, 190}, HuellaSprite(), Color(1, 1, 1, 0.92f));
    engine::Text& label = ui::MakeLabel(b, "Label", {110, 0}, {600, 220}, "tortugas_toca", 140, palette::kInk, true);
    // The word may shrink from 140 down to 60 to stay inside its box.
    label.bestFit = true;
    label.minFontSize = 60;
    engine::Ref<Ctrl_GameTortugas> ref(game);
    // iLado is copied into the callback, since lado is a local of MakeTortugasHud and no longer
    // exists when a press comes.
    parts.button.onPress.push_back([ref, i = lado.iLado] {
        if (ref) ref->ClickLado(i);
    });
    lado.Orientar(parts.object, SoloView::Hidden);
}

// In Solo, the computer's seat where the top button would be: a quiet panel with "CPU" on it, lit for
// each of its taps that counts.
void AsientoCpu(Transform& hud, const Lado& lado, Ctrl_BarraMovTortugas& barra) {
    const vec2 at = lado.En(0, look::kDistBoton);
    ui::MakePanel(hud, "AsientoCPU", at, look::kTamBoton, lado.color.WithAlpha(0.2f), look::kEsquinaBoton)
        .raycastTarget = false;
    // The light and the paw share a group apart from the seat's panel, so that the flash fades
    // while the seat stays.
    GameObject& pulsado = ui::MakeNode(hud, "PulsadoCPU", at);
    auto& grupo = pulsado.AddComponent<engine::CanvasGroup>();
    grupo.blocksRaycasts = false;
    ui::MakePanel(pulsado.transform(), "Luz", {0, 0}, look::kTamBoton, lado.color.WithAlpha(0.55f), look::kEsquinaBoton)
        .raycastTarget = false;
    Dibujo(pulsado.transform(), "Huella", {-250, 0}, {190, 190}, HuellaSprite(), Color(1, 1, 1, 0.6f));
    engine::Ref<engine::CanvasGroup> ref(grupo);
    auto clip = std::make_shared<engine::AnimationClip>("pulsado_cpu", 0.3f);
    clip->Float({{0, 1}, {0.3f, 0}}, [ref](const float& alpha) {
        if (ref) ref->alpha = alpha;
    });
    clip->Active(pulsado, {{0, true}, {0.3f, false}});
    pulsado.AddComponent<engine::Animator>().AddState("Pulsado", clip);
    pulsado.SetActive(false);
    barra.goPulsado = pulsado;
    // A child of hud and not of the flashing node, so "CPU" stays visible between taps.
    MakeCpuMarker(hud, at + vec2(110, 0), 110);
}

void Progreso(Transform& hud, const Lado& lado, Ctrl_GameTortugas& game) {
    // In the lane's sky: towards the centre line, unless the lane reads upright in the top half.
    const bool cieloFuera = lado.arriba() && !lado.girado;
    // Bottom side: 172 - 118 = 54, so y is 906, above the lane's middle at 788. An upright top
    // lane takes 172 + 118 = 290 instead, so y is 1250, again above its middle at 1132.
    const float d = look::kDistCarril + (cieloFuera ? look::kAltoProgreso : -look::kAltoProgreso);
    GameObject& nodo = ui::MakeNode(hud, "Progreso" + lado.nombre(), lado.En(0, d));
    lado.Orientar(nodo);
    Transform& t = nodo.transform();
    const float ancho = look::kAnchoProgreso;
    ui::MakePanel(t, "Recorrido", {0, 0}, {ancho, 10}, Color(1, 1, 1, 0.3f), 5).raycastTarget = false;
    ui::MakePanel(t, "Salida", {-ancho / 2, 0}, {8, 30}, Color(1, 1, 1, 0.6f), 4).raycastTarget = false;
    Dibujo(t, "Bandera", {ancho / 2 + 14, 12}, {56, 56}, BanderaSprite());
    const Side propio = lado.arriba() ? Side::Top : Side::Bottom;
    auto& progreso = nodo.AddComponent<Ctrl_ProgresoTortugas>();
    progreso.game = game;
    progreso.iLado = lado.iLado;
    // The controller gets the same width the strip was drawn with; the two must agree for the
    // tokens to match the line.
    progreso.ancho = ancho;
    // Both tokens start at the left end, 350 pixels from the middle; the player's own is the
    // larger.
    progreso.imgRival = Dibujo(t, "FichaRival", {-ancho / 2, 0}, {38, 38}, FichaSprite(Opposite(propio)));
    progreso.imgPropia = Dibujo(t, "FichaPropia", {-ancho / 2, 0}, {56, 56}, FichaSprite(propio));
}

}  // namespace

Ctrl_BarraMovTortugas& MakeTortugasHud(Transform& hud, Ctrl_GameTortugas& game, int iLado) {
    // Worked out for both sides, but Lado reads it only for the top one.
    const bool girado = !SoloMatch();
    const Lado lado{iLado, girado, iLado == 2 ? palette::kTop : palette::kBottom};
    GameObject& raiz = ui::MakeNode(hud, "Lado" + lado.nombre(), {0, 0});
    Transform& t = raiz.transform();
    auto& barra = raiz.AddComponent<Ctrl_BarraMovTortugas>();
    barra.game = game;
    Progreso(t, lado, game);
    Barra(t, lado, barra);
    // The seat is extra: the top button is still built in Solo and hidden by Orientar. In other
    // cases goPulsado is not set here.
    if (lado.arriba() && !girado) AsientoCpu(t, lado, barra);
    Boton(t, lado, game);
    return barra;
}

}  // namespace duo
