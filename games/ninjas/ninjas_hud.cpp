/*
 * Builds what the players see and touch over the streets: for a ninja, one half of the screen with
 * its jump button, coin count and hit count, and across the centre a time bar. Each half is laid
 * out as if it were the bottom one, and TopSide then settles how the upper one faces. The builders
 * also hand the pieces to their users: the ninja gets its hit label and the score's animator, the
 * game gets the score label and the bar's fills. Later changes come from those two, as nothing
 * here runs per frame. The icons are painted by code and kept in function statics, so later calls
 * reuse them.
 */
#include "games/ninjas/ninjas_hud.hpp"

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/ninjas/ctrl_game_ninjas.hpp"
#include "games/ninjas/ctrl_ninja.hpp"
#include "games/ninjas/ninjas_layout.hpp"
#include "games/ninjas/ninjas_look.hpp"
#include "match/top_side.hpp"

namespace duo {

using namespace ninjas;
using engine::Color;
using engine::GameObject;
using engine::Image;
using glm::vec2;

namespace {

constexpr float kAltoMitad = 960;  // logical pixels
constexpr float kYMarcador = 300;  // the score's height in the street's frame, over the roofs
constexpr vec2 kCartel{560, 190};  // the jump button's sign
constexpr float kYCartel = -340;   // on the pavement
constexpr vec2 kBarra{740, 30};    // the time bar, both halves

engine::SpriteRef Moneda() {
    static const engine::SpriteRef sprite = engine::MakeSprite("ninjas_coin", 1, [](engine::SpritePainter& p) {
        p.Circle({0, 0}, 0.46f, look::kOroOscuro);
        p.Circle({0, 0}, 0.39f, look::kOro);
        // The hole is painted in the background colour, not cut out, so it shows kFondo whatever
        // lies behind the icon.
        p.Rect({0, 0}, {0.2f, 0.2f}, look::kFondo, 0.03f);
    });
    return sprite;
}

engine::SpriteRef Pinchos() {
    static const engine::SpriteRef sprite = engine::MakeSprite("ninjas_spikes", 1, [](engine::SpritePainter& p) {
        for (const float x : {-0.28f, 0.0f, 0.28f}) {
            // The middle point is the tall one. Each base is 0.32 wide and they stand 0.28 apart,
            // so neighbours overlap by 0.04 and leave no gap.
            const float alto = x == 0 ? 0.42f : 0.28f;
            const vec2 punta[3] = {{x - 0.16f, -0.3f}, {x + 0.16f, -0.3f}, {x, alto}};
            p.Polygon(punta, look::kAcero);
        }
        // The plate's top edge, -0.36 + 0.06 = -0.3, meets the feet of the points.
        p.Rect({0, -0.36f}, {0.9f, 0.12f}, look::kAceroOscuro, 0.04f);
    });
    return sprite;
}

// Up and down chevrons: the jump goes to the other height.
engine::SpriteRef Flechas() {
    static const engine::SpriteRef sprite = engine::MakeSprite("ninjas_jump", 1, [](engine::SpritePainter& p) {
        const vec2 arriba[3] = {{-0.34f, 0.08f}, {0, 0.46f}, {0.34f, 0.08f}};
        const vec2 abajo[3] = {{-0.34f, -0.08f}, {0, -0.46f}, {0.34f, -0.08f}};
        p.Line(arriba, 0.12f, palette::kInk);
        p.Line(abajo, 0.12f, palette::kInk);
    });
    return sprite;
}

engine::SpriteRef Reloj() {
    static const engine::SpriteRef sprite = engine::MakeSprite("ninjas_hourglass", 1, [](engine::SpritePainter& p) {
        // The two triangles stop at 0.02 and -0.02, which leaves a thin neck between them.
        const vec2 arriba[3] = {{-0.3f, 0.42f}, {0.3f, 0.42f}, {0, 0.02f}};
        const vec2 abajo[3] = {{-0.3f, -0.42f}, {0.3f, -0.42f}, {0, -0.02f}};
        p.Polygon(arriba, palette::kInkDim);
        p.Polygon(abajo, palette::kInk);
        p.Rect({0, 0.46f}, {0.74f, 0.08f}, palette::kInkDim, 0.03f);
        p.Rect({0, -0.46f}, {0.74f, 0.08f}, palette::kInkDim, 0.03f);
    });
    return sprite;
}

// The score pops as a coin is taken, and pops red as spikes are hit.
engine::Animator& Latido(engine::Text& marcador) {
    GameObject& objeto = marcador.gameObject();
    // The red pop ends on this colour, so the label must already have its final one when the
    // animator is made.
    const Color color = marcador.color;
    engine::Ref<engine::Text> ref(marcador);
    // Checks the reference on each call, so a clip that plays on without its label paints nothing.
    const auto pintar = [ref](const Color& c) {
        if (ref) ref->color = c;
    };
    // A clip without tracks: at rest the animator changes nothing.
    auto quieto = std::make_shared<engine::AnimationClip>("marcador quieto", 0.01f);
    auto sube = std::make_shared<engine::AnimationClip>("marcador sube", 0.3f);
    // Neither pop has a transition back to rest, so its last key must return the scale to 1 or the
    // score would stay enlarged.
    sube->LocalScale(objeto, {{0, glm::vec3(1)}, {0.1f, glm::vec3(1.35f)}, {0.3f, glm::vec3(1)}},
                     engine::Interpolation::Smooth);
    // The size peaks at 0.1 s, but the red holds until 0.35 s and fades to the label's own colour
    // by 0.5 s, so a hit reads longer than a coin.
    auto baja = std::make_shared<engine::AnimationClip>("marcador baja", 0.5f);
    baja->LocalScale(objeto, {{0, glm::vec3(1)}, {0.1f, glm::vec3(1.4f)}, {0.5f, glm::vec3(1)}},
                     engine::Interpolation::Smooth)
        .ColorTrack({{0, look::kGolpe}, {0.35f, look::kGolpe}, {0.5f, color}}, pintar);
    auto& animator = objeto.AddComponent<engine::Animator>();
    // Ctrl_Ninja sets these triggers by name, so the strings here and there must stay the same.
    animator.AddParameter("moneda", engine::ParameterType::Trigger)
        .AddParameter("pinchos", engine::ParameterType::Trigger)
        .AddState("Quieto", quieto)
        .AddState("Sube", sube)
        .AddState("Baja", baja)
        .AddAnyStateTransition("Sube", {{"moneda"}}, true)
        .AddAnyStateTransition("Baja", {{"pinchos"}}, true);
    return animator;
}

// A sign that takes no touch (the jump button under it does).
Image& Signo(engine::Transform& parent, const std::string& nombre, vec2 at, float lado, engine::SpriteRef sprite) {
    Image& image = ui::MakePanel(parent, nombre, at, {lado, lado}, Color::White(), 0);
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

// A count whose left edge stands at `at`, so that it grows to the right as it pops.
engine::Text& Cuenta(engine::Transform& parent, const std::string& nombre, vec2 at, float tamano, Color color) {
    constexpr float kAncho = 220;
    engine::Text& label = ui::MakeText(parent, nombre, at, {kAncho, tamano * 1.2f}, "0", tamano, color, true);
    label.alignment = engine::Text::Align::Left;
    label.pivot = {0, 0.5f};
    label.outlineWidth = 5;
    label.outlineColor = look::kFondo;
    return label;
}

void BotonSaltar(engine::Transform& lado, Ctrl_Ninja& ninja, bool arriba, Color color) {
    // The whole half but the strip along the centre line, which in the street's frame lies at +y.
    const float alto = kAltoMitad - kMargenCentro;
    // Moving the centre down by half the margin keeps the lower edge at -480 and takes the whole
    // margin off the top. A margin of 100, for example, would give a height of 860 centred at -50,
    // from -480 to 380. The panel is fully transparent and serves only to catch touches.
    Image& zona = ui::MakePanel(lado, arriba ? "BtnSaltarArriba" : "BtnSaltarAbajo", {0, -kMargenCentro / 2},
                                {engine::kScreenWidth, alto}, Color(0, 0, 0, 0), 0);
    auto& boton = zona.gameObject().AddComponent<engine::Button>();
    engine::Ref<Ctrl_Ninja> ref(ninja);
    boton.onPress.push_back([ref] {
        if (ref) ref->ClickSaltar();
    });

    engine::Transform& z = zona.transform();
    // The sign is a child of the touch area, whose centre lies half a margin low; adding that back
    // puts the sign at kYCartel in the half's own frame.
    Image& cartel = ui::MakePanel(z, "Cartel", {0, kYCartel + kMargenCentro / 2}, kCartel, color, kCartel.y / 2);
    cartel.raycastTarget = false;
    // The button's own panel is invisible, so its press feedback goes to the sign.
    boton.targetGraphic = cartel;
    engine::Transform& c = cartel.transform();
    // The arrows span -245 to -125 and the text box beside them -120 to 230, so the two do not
    // overlap.
    Signo(c, "Flechas", {-kCartel.x / 2 + 95, 0}, 120, Flechas());
    engine::Text& texto =
        ui::MakeLabel(c, "Texto", {55, 0}, {kCartel.x - 210, kCartel.y - 40}, "ninjas_saltar", 76, palette::kInk, true);
    texto.bestFit = true;
    // The computer jumps by calling the ninja directly, so in Solo the upper button is made but
    // takes no touches.
    if (arriba && SoloMatch()) zona.gameObject().SetActive(false);
}

}  // namespace

void MakeNinjasHud(engine::Transform& hud, Ctrl_GameNinjas& game, Ctrl_Ninja& ninja) {
    const bool arriba = ninja.lado() == Side::Top;
    const std::string n = arriba ? "Arriba" : "Abajo";
    const Color color = arriba ? palette::kTop : palette::kBottom;
    GameObject& lado =
        ui::MakeNode(hud, "Hud" + n, kCentroPantalla + vec2(0, arriba ? kAltoMitad / 2 : -kAltoMitad / 2));
    if (arriba) TopSide(lado, SoloView::Upright);
    engine::Transform& l = lado.transform();

    BotonSaltar(l, ninja, arriba, color);
    Signo(l, "SignoMonedas", {-450, kYMarcador}, 86, Moneda());
    engine::Text& monedas = Cuenta(l, "Monedas" + n, {-400, kYMarcador}, 96, color);
    // The game writes the score into this label; the ninja only makes it pop.
    game.MostrarPuntos(ninja.lado(), monedas);
    // Latido reads the label's colour, so it comes after Cuenta has set it.
    ninja.animMarcador = Latido(monedas);
    Signo(l, "SignoPinchos", {-110, kYMarcador - 6}, 64, Pinchos());
    ninja.txtPinchazos = Cuenta(l, "Pinchazos" + n, {-70, kYMarcador - 6}, 64, palette::kInkDim);
    // Placed on the hud, not in the half, so its position is in screen terms: 480 - 340 = 140
    // above the centre, where the sign of an upright upper half would stand.
    if (arriba) MakeCpuMarker(hud, kCentroPantalla + vec2(0, kAltoMitad / 2 + kYCartel), 80);
}

void MakeBarraTiempo(engine::Transform& hud, Ctrl_GameNinjas& game) {
    GameObject& barra = ui::MakeNode(hud, "BarraTiempo", kCentroPantalla);
    engine::Transform& b = barra.transform();
    // 16 more in each direction leaves a border of 8 all round, and a radius of half the height
    // rounds the ends fully.
    ui::MakePanel(b, "Marco", {0, 0}, kBarra + vec2(16, 16), look::kBordeBarra, (kBarra.y + 16) / 2).raycastTarget =
        false;
    ui::MakePanel(b, "Fondo", {0, 0}, kBarra, look::kMarcoBarra, kBarra.y / 2).raycastTarget = false;
    // Each half is 370 wide and centred 185 from the middle, so the two meet at the centre.
    const vec2 mitad{kBarra.x / 2, kBarra.y};
    for (int i = 0; i < 2; ++i) {
        // Each half fills from the middle outwards: the left one is the right one turned over.
        const bool izquierda = i == 0;
        // Both halves get a normal and an extra-time fill in the same place. In the game's arrays
        // index 0 is the left half and 1 the right, and the game needs all four entries set.
        for (const bool prorroga : {false, true}) {
            Image& relleno = ui::MakePanel(
                b, std::string(prorroga ? "Prorroga" : "Tiempo") + (izquierda ? "Izquierda" : "Derecha"),
                {izquierda ? -mitad.x / 2 : mitad.x / 2, 0}, mitad, prorroga ? look::kBarraProrroga : look::kBarra, 0);
            relleno.type = Image::Type::Filled;
            relleno.fillMethod = Image::FillMethod::Horizontal;
            relleno.raycastTarget = false;
            if (izquierda) ui::FaceTop(relleno.gameObject());
            (prorroga ? game.imgProrroga : game.imgTiempo)[static_cast<std::size_t>(i)] = relleno;
            // The extra-time fill starts hidden, so it does not cover the normal one; the game
            // reaches it through imgProrroga.
            if (prorroga) relleno.gameObject().SetActive(false);
        }
    }
    // Centred at -430 and 64 wide, it ends at -398, 20 short of the frame's left edge at -378.
    Signo(b, "Reloj", {-kBarra.x / 2 - 60, 0}, 64, Reloj());
}

}  // namespace duo
