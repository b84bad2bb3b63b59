// The HUD (see jetpack_hud.hpp).
#include "games/jetpack/jetpack_hud.hpp"

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "frame/icon_painting.hpp"
#include "frame/ui_kit.hpp"
#include "games/jetpack/ctrl_game_jetpack.hpp"
#include "games/jetpack/ctrl_jetpack_usuario.hpp"
#include "games/jetpack/jetpack_layout.hpp"
#include "games/jetpack/jetpack_look.hpp"
#include "match/banner.hpp"
#include "match/top_side.hpp"

namespace duo {

using namespace jetpack;
using engine::Color;
using engine::GameObject;
using engine::Image;
using glm::vec2;
using glm::vec3;

namespace {

constexpr float kYBorde = 65;                // the middle of the strip by each player's edge
constexpr vec2 kBarra{720, 36};              // the clock bar, on the centre line
constexpr float kXBarra = 510;               // clear of the pause button on the right
constexpr float kYTiempo = 56;               // the clock's digits, from the centre line
// The 64-pixel stopwatch centred here covers x from 48 to 112. The bar's frame begins at 510 - 736
// / 2 = 142, so 30 pixels stay free between them; widening the bar or the icon eats into that gap.
constexpr float kXReloj = 80;
constexpr float kMarca = 0.8f;               // seconds a "+1" or "-5" shows

// The static local paints the stopwatch on the first call and hands the same sprite out
// afterwards. The later, smaller disc covers the middle of the first, which leaves a ring 0.42 -
// 0.33 = 0.09 thick. The overload below, which takes the HUD, builds the whole clock and calls
// this one for its icon.
engine::SpriteRef Reloj() {
    static const engine::SpriteRef sprite = engine::MakeSprite("jetpack_clock", 1, [](engine::SpritePainter& p) {
        p.Rect({0, 0.4f}, {0.18f, 0.12f}, look::kTiempo, 0.03f);
        p.Circle({0, -0.05f}, 0.42f, look::kTiempo);
        p.Circle({0, -0.05f}, 0.33f, look::kMarcoTiempo);
        const vec2 aguja[2] = {{0, -0.05f}, {0.13f, 0.14f}};
        p.Line(aguja, 0.07f, look::kTiempo);
    });
    return sprite;
}

// Painted once and shared by both players' strips. The discs are stacked from large to small, so
// the rim is what the second leaves uncovered: 0.48 - 0.4 = 0.08.
engine::SpriteRef Moneda() {
    static const engine::SpriteRef sprite = engine::MakeSprite("jetpack_coin", 1, [](engine::SpritePainter& p) {
        p.Circle({0, 0}, 0.48f, look::kMonedaBorde);
        p.Circle({0, 0}, 0.4f, look::kMoneda);
        p.Polygon(icon::Star({0, 0}, 0.26f, 0.11f, 5), look::kMonedaMarca);
    });
    return sprite;
}

// White leaves the sprite's own colours as painted. The icon is decoration, so it is taken out of
// raycasts and cannot catch a finger meant for the thrust.
Image& Icono(engine::Transform& parent, const std::string& name, vec2 at, float lado, engine::SpriteRef sprite) {
    Image& image = ui::MakePanel(parent, name, at, {lado, lado}, Color::White(), 0);
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

// Builds the clock and leaves its parts with the controller, which runs them from then on. The
// frame is made before the bar so that the bar lies over it; being 16 larger each way it shows as
// an 8-pixel border, and its radius of half its height gives it round ends like the bar's.
void Reloj(engine::Transform& hud, Ctrl_GameJetpack& game) {
    const vec2 centro = kCentroPantalla;
    Image& marco = ui::MakePanel(hud, "MarcoTiempo", {kXBarra, centro.y}, kBarra + vec2(16), look::kMarcoTiempo,
                                 (kBarra.y + 16) / 2);
    marco.raycastTarget = false;
    Image& barra = ui::MakePanel(hud, "BarraTiempo", {kXBarra, centro.y}, kBarra, look::kTiempo, kBarra.y / 2);
    // A filled image is cut short by its fillAmount instead of being resized, so the rounded bar
    // is not squashed as time passes: with 59 of 60 seconds left the amount is about 0.983.
    barra.type = Image::Type::Filled;
    barra.fillMethod = Image::FillMethod::Horizontal;
    barra.raycastTarget = false;
    Icono(hud, "Reloj", {kXReloj, centro.y}, 64, Reloj());
    engine::Text& abajo = ui::MakeText(hud, "TiempoP1", {kXBarra, centro.y - kYTiempo}, {240, 64}, "", 50,
                                       look::kTiempo, true);
    engine::Text& arriba = ui::MakeText(hud, "TiempoP2", {kXBarra, centro.y + kYTiempo}, {240, 64}, "", 50,
                                        look::kTiempo, true);
    TopSide(arriba.gameObject(), SoloView::Hidden);
    // Both texts start empty, so what they show comes from the controller through these
    // references.
    game.imgTiempo = barra;
    game.txtTiempoP1 = abajo;
    game.txtTiempoP2 = arriba;
    game.colorTiempo = look::kTiempo;
    game.colorProrroga = look::kProrroga;
}

// The strip by a player's edge: their points beside a coin, and the hint until they first fly.
void Borde(engine::Transform& hud, Ctrl_GameJetpack& game, int iJugador) {
    const bool arriba = iJugador == 2;
    const std::string n = std::to_string(iJugador);
    // Laid out for the bottom player; the top copy is the same turned about the screen's centre.
    const auto at = [arriba](vec2 p) { return arriba ? 2.0f * kCentroPantalla - p : p; };
    Image& moneda = Icono(hud, "MonedaP" + n, at({64, kYBorde}), 62, Moneda());
    // The box is 740 wide, and bestFit resizes the text to stay inside it, since the wording comes
    // from a text key and its length is not fixed here.
    engine::Text& ayuda = ui::MakeLabel(hud, "AyudaP" + n, at({640, kYBorde}), {740, 90}, "jetpack_mantener", 48,
                                        palette::kInk.WithAlpha(0.8f), true);
    ayuda.bestFit = true;
    if (arriba) {
        TopSide(moneda.gameObject(), SoloView::Upright);
        TopSide(ayuda.gameObject(), SoloView::Hidden);
        game.goAyudaP2 = ayuda.gameObject();
    } else {
        game.goAyudaP1 = ayuda.gameObject();
    }
}

// The "+1" / "-5" over a character: it pops up, rises and fades.
void Marca(engine::Transform& hud, Ctrl_JetpackUsuario& usuario) {
    // Two nested objects share the work: the outer node sets where the mark stands and whether it
    // is active, and the clip moves and scales the inner text relative to it. Placing the node
    // over a character therefore does not disturb the rise, and turning the node for the top side
    // turns the rise with it.
    const std::string n = std::to_string(usuario.iJugador);
    GameObject& nodo = ui::MakeNode(hud, "MarcaP" + n, kCentroPantalla);
    engine::Text& texto = ui::MakeText(nodo.transform(), "TextoMarca", {0, 0}, {220, 100}, "", 76,
                                       palette::kInk, true);
    texto.outlineWidth = 5;
    texto.outlineColor = look::kFondo;
    // The clip's callback holds this Ref and tests it before use, so a clip that outlasts the text
    // writes to nothing.
    engine::Ref<engine::Text> ref(texto);
    auto sube = std::make_shared<engine::AnimationClip>("marca sube", kMarca);
    // The text grows from half size to 1.2 at 0.12 s and settles at 1 by 0.22 s. It stays opaque
    // until 0.5 s, then fades to clear at kMarca, the moment the last track switches the node off.
    sube->LocalPosition(texto.gameObject(), {{0, vec3(0)}, {kMarca, vec3(0, 90, 0)}})
        .LocalScale(texto.gameObject(), {{0, vec3(0.5f, 0.5f, 1)}, {0.12f, vec3(1.2f, 1.2f, 1)}, {0.22f, vec3(1)}})
        .Float({{0, 1.0f}, {0.5f, 1.0f}, {kMarca, 0.0f}}, [ref](const float& a) {
            if (ref) ref->color.a = a;
        })
        .Active(nodo, {{0, true}, {kMarca, false}});
    nodo.AddComponent<engine::Animator>().AddState("Sube", sube);
    if (usuario.iJugador == 2) TopSide(nodo, SoloView::Upright);
    nodo.SetActive(false);
    usuario.goMarca = nodo;
    usuario.txtMarca = texto;
}

}  // namespace

// Both characters must already have their iJugador, because Marca names its node by it and turns
// the one for player 2.
void MakeJetpackHud(engine::Transform& hud, Ctrl_GameJetpack& game, Ctrl_JetpackUsuario& p1, Ctrl_JetpackUsuario& p2) {
    Reloj(hud, game);
    Borde(hud, game, 1);
    Borde(hud, game, 2);
    MakeScorePair(hud, game, {.bottom = {190, kYBorde}, .top = 2.0f * kCentroPantalla - vec2(190, kYBorde),
                              .fontSize = 104, .size = {200, 124}});
    // This is the mirrored place of player 2's hint. The two do not clash, as that hint is hidden
    // in Solo.
    MakeCpuMarker(hud, 2.0f * kCentroPantalla - vec2(640, kYBorde), 64);
    Marca(hud, p1);
    Marca(hud, p2);
    // BuildCarril sets the lanes kDistanciaCarril world units from the centre; converted to
    // pixels, that puts each banner on the middle of its lane.
    const float enCarril = kPixelesPorUnidad * kDistanciaCarril;
    game.aviso = MakeBanner(hud, {.bottom = kCentroPantalla - vec2(0, enCarril),
                                  .top = kCentroPantalla + vec2(0, enCarril),
                                  .outline = look::kFondo});
}

}  // namespace duo
