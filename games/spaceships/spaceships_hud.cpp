/*
 * Builds the HUD parts that belong to one ship and hands them over to its Ctrl_Nave. The ship's
 * world position, turned into screen pixels, anchors a group with the gauge and its two signs,
 * while the hint hangs from the HUD itself. The ship receives references to the fill, both signs
 * and the hint, and nothing here updates them afterwards. The ship must therefore stand at its
 * final place before MakeNavesHud runs.
 */
#include "games/spaceships/spaceships_hud.hpp"

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/spaceships/ctrl_nave.hpp"
#include "games/spaceships/spaceships_layout.hpp"
#include "games/spaceships/spaceships_look.hpp"
#include "match/top_side.hpp"

namespace duo {

using namespace naves;
using engine::Color;
using engine::GameObject;
using engine::Image;
using glm::vec2;

namespace {

constexpr vec2 kBarra{46, 300};  // the gauge's frame, in logical pixels
constexpr float kBorde = 8;
constexpr float kLadoBarra = 210;  // from the ship's centre to the gauge's
constexpr float kIcono = 64;
constexpr float kDistanciaAyuda = 190;  // from the ship's centre towards the centre line
constexpr float kParpadeo = 0.5f;       // seconds of one blink of the warning sign

// The sprite is made on the first call and kept in a function static, so both ships draw the same
// one.
engine::SpriteRef Rayo() {
    static const engine::SpriteRef sprite = engine::MakeSprite("ships_energy", 1, [](engine::SpritePainter& p) {
        const vec2 rayo[6] = {{0.1f, 0.46f},   {-0.26f, -0.04f}, {-0.02f, -0.04f},
                              {-0.1f, -0.46f}, {0.26f, 0.06f},   {0.02f, 0.06f}};
        p.Polygon(rayo, look::kEnergia);
    });
    return sprite;
}

engine::SpriteRef Aviso() {
    static const engine::SpriteRef sprite = engine::MakeSprite("ships_warning", 1, [](engine::SpritePainter& p) {
        const vec2 triangulo[3] = {{0, 0.46f}, {-0.48f, -0.4f}, {0.48f, -0.4f}};
        p.Polygon(triangulo, look::kAviso);
        // The bar and the dot of the exclamation mark are painted after the triangle, so that they
        // lie on top of it.
        p.Rect({0, 0.04f}, {0.12f, 0.4f}, look::kMarcoBarra, 0.05f);
        p.Circle({0, -0.26f}, 0.07f, look::kMarcoBarra);
    });
    return sprite;
}

Image& Icono(engine::Transform& parent, const std::string& name, vec2 at, engine::SpriteRef sprite) {
    Image& image = ui::MakePanel(parent, name, at, {kIcono, kIcono}, Color::White(), 0);
    image.sprite = std::move(sprite);
    // The icon is for show and must not take touches away from what lies beneath it.
    image.raycastTarget = false;
    return image;
}

// The clip loops and has the same alpha, 1, at both ends, with 0.25 at 0.25 s between them, so the
// repeat shows no jump. The setter holds a Ref and checks it, because the clip can outlive the
// image.
void Parpadear(GameObject& objeto, Image& image) {
    engine::Ref<Image> ref(image);
    auto parpadeo = std::make_shared<engine::AnimationClip>("aviso parpadea", kParpadeo, true);
    parpadeo->Float({{0, 1.0f}, {kParpadeo / 2, 0.25f}, {kParpadeo, 1.0f}}, [ref](const float& a) {
        if (ref) ref->color.a = a;
    });
    objeto.AddComponent<engine::Animator>().AddState("Parpadea", parpadeo);
}

// The scene's camera is still being built: its view is fixed, so the conversion is plain.
vec2 EnPantalla(const Ctrl_Nave& nave) {
    // With the ships 6.6 units from the origin, ship 1 comes out at y = 960 + 660 = 1620 and ship
    // 2 at 960 - 660 = 300, both at x = 540.
    return naves::kCentroPantalla + naves::kPixelesPorUnidad * vec2(nave.transform().position());
}

}  // namespace

void MakeNavesHud(engine::Transform& hud, Ctrl_Nave& nave) {
    const bool arriba = nave.numJugador == 1;
    const std::string n = std::to_string(nave.numJugador);
    const vec2 centro = EnPantalla(nave);

    GameObject& grupo = ui::MakeNode(hud, "Energia" + n, centro);
    engine::Transform& g = grupo.transform();
    Image& marco = ui::MakePanel(g, "MarcoBarra" + n, {kLadoBarra, 0}, kBarra, look::kBordeBarra, kBarra.x / 2);
    marco.raycastTarget = false;
    // Each layer is smaller than the one behind it: 46 x 300 for the frame, 38 x 292 here and 30 x
    // 284 for the fill. That leaves 4 pixels showing on every side, and each corner radius is half
    // its own width, which keeps the ends round and parallel.
    Image& fondo = ui::MakePanel(marco.transform(), "FondoBarra", {0, 0}, kBarra - vec2(kBorde), look::kMarcoBarra,
                                 kBarra.x / 2 - kBorde * 0.5f);
    fondo.raycastTarget = false;
    Image& barra = ui::MakePanel(marco.transform(), "BarraEnergia" + n, {0, 0}, kBarra - vec2(2 * kBorde),
                                 look::kEnergia, kBarra.x / 2 - kBorde);
    barra.type = Image::Type::Filled;
    barra.fillMethod = Image::FillMethod::Vertical;
    barra.raycastTarget = false;
    // The icon's centre is 150 + 44.8 pixels below the gauge's, so its top edge sits 12.8 pixels
    // under the gauge's foot.
    const vec2 icono{kLadoBarra, -kBarra.y / 2 - kIcono * 0.7f};
    Image& rayo = Icono(g, "Rayo", icono, Rayo());
    Image& aviso = Icono(g, "AvisoEnergia" + n, icono, Aviso());
    Parpadear(aviso.gameObject(), aviso);
    // Both signs occupy the same place, so one must be hidden whenever the other shows; the
    // lightning starts visible.
    aviso.gameObject().SetActive(false);
    nave.imgBarra = barra;
    nave.goIconoBarra = rayo.gameObject();
    nave.goAvisoBarra = aviso.gameObject();

    // The sign flips so that both hints move towards the centre line at y = 960: 1620 - 190 = 1430
    // above, 300 + 190 = 490 below.
    const vec2 haciaCentro{0, arriba ? -kDistanciaAyuda : kDistanciaAyuda};
    engine::Text& ayuda = ui::MakeLabel(hud, "Ayuda" + n, centro + haciaCentro, {820, 90}, "naves_mantener", 56,
                                        palette::kInk.WithAlpha(0.75f), true);
    ayuda.bestFit = true;
    nave.goAyuda = ayuda.gameObject();

    if (arriba) {
        TopSide(grupo, SoloView::Upright);
        // The hint is not a child of the group, so it needs its own call, and this lets Solo hide
        // it while the gauge stays.
        TopSide(ayuda.gameObject(), SoloView::Hidden);
        MakeCpuMarker(hud, centro - vec2(kLadoBarra + 130, 0));
    }
}

}  // namespace duo
