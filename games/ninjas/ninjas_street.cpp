#include "games/ninjas/ninjas_street.hpp"

#include <array>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shape_geometry.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/ninjas/ninjas_actors.hpp"
#include "games/ninjas/ninjas_layout.hpp"
#include "games/ninjas/ninjas_look.hpp"
#include "match/table_parts.hpp"
#include "match/top_side.hpp"

namespace duo {

using namespace ninjas;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;

namespace {

struct Casa {
    float ancho, alto;            // the wall's width, and its top above the pavement
    unsigned ventanasEncendidas;  // one bit per window, lower floor first
};
// One texture width of houses, left to right: their widths add up to the screen's.
constexpr std::array<Casa, 5> kCasas{
    {{1.5f, 4.0f, 0b1001}, {1.2f, 4.4f, 0b0110}, {1.8f, 3.95f, 0b1010}, {1.35f, 4.6f, 0b0101}, {2.25f, 4.2f, 0b1100}}};
constexpr float kHuecoCasas = 0.1f;
constexpr float kAlero = 0.3f;       // the eaves' depth above the lane
constexpr float kBordeCasa = 0.03f;  // a wall's border, across its edge
constexpr vec2 kTamanoVentana{0.27f, 0.34f};
constexpr float kEsquinaVentana = 0.04f;
// Two segments a window corner rather than the three a rounded rectangle this small gets: the same corner
// to a fifth of a pixel, with a third fewer triangles for the eighty windows.
constexpr int kSegmentosEsquina = 2;

ShapeRenderer& Rect(engine::Transform& parent, const char* nombre, vec2 centro, vec2 size, engine::Color color,
                    int orden, float esquina = 0) {
    ShapeRenderer& shape = AddShape(parent, nombre, centro, ShapeKind::RoundedRect, size, color, orden);
    shape.cornerRadius = esquina;
    return shape;
}

ShapeRenderer& Poligono(engine::Transform& parent, const char* nombre, std::vector<vec2> puntos, engine::Color color,
                        int orden) {
    ShapeRenderer& shape = AddShape(parent, nombre, vec2(0, 0), ShapeKind::Polygon, {1, 1}, color, orden);
    shape.points = std::move(puntos);
    return shape;
}

// The sky and the moon never change: drawn once into a layer, then copied under the moving houses.
void Cielo(engine::Transform& calle) {
    GameObject& fondo = MakeChild(calle, "Cielo");
    engine::Transform& t = fondo.transform();
    ShapeRenderer& cielo = Rect(t, "Cielo", {0, 0}, {kAnchoPantalla, kAltoCalle}, look::kCieloBajo, look::kOrdenCielo);
    cielo.gradient = true;
    cielo.gradientTop = look::kCieloAlto;
    const vec2 luna{1.6f, 3.05f};
    AddShape(t, "Halo", luna, ShapeKind::Circle, {1.2f, 1.2f}, look::kLunaHalo, look::kOrdenLuna);
    AddShape(t, "Luna", luna, ShapeKind::Circle, {0.62f, 0.62f}, look::kLuna, look::kOrdenLuna);
    engine::MarkStaticLayer(fondo);
}

// One texture width of houses, its left edge at x0.
void FilaDeCasas(engine::Transform& casas, float x0) {
    float x = x0;
    for (const Casa& casa : kCasas) {
        const float centro = x + casa.ancho / 2;
        const float techo = kSuelo + casa.alto;
        const float ancho = casa.ancho - kHuecoCasas;
        // The wall's border is a larger rectangle behind it rather than an outline: two upright fills
        // cost next to nothing in software, an outline's strip of triangles does not.
        const vec2 muro{centro, (kSuelo + techo) / 2}, tamano{ancho, techo - kSuelo};
        Rect(casas, "BordeCasa", muro, tamano + kBordeCasa, look::kCasaBorde, look::kOrdenCasas);
        Rect(casas, "Casa", muro, tamano - kBordeCasa, look::kCasa, look::kOrdenCasas);
        const float ala = ancho / 2 + 0.16f;
        Poligono(casas, "Tejado",
                 {{centro - ala, techo},
                  {centro + ala, techo},
                  {centro + ala - 0.32f, techo + 0.42f},
                  {centro - ala + 0.32f, techo + 0.42f}},
                 look::kTejado, look::kOrdenCasas);
        // Two windows on the floor behind the lane (dimmed, so the lane's objects stand out) and two on
        // the floor above the eaves.
        int bit = 0;
        for (const float y : {-0.45f, kTecho + kAlero + 0.55f}) {
            for (const float lado : {-0.25f, 0.25f}) {
                const bool encendida = (casa.ventanasEncendidas >> bit++) & 1u;
                engine::Color color = encendida ? look::kVentana : look::kVentanaApagada;
                if (y < kTecho) color = color.WithAlpha(0.45f);
                Poligono(casas, "Ventana",
                         engine::RoundedRectContour(kTamanoVentana, kEsquinaVentana, kSegmentosEsquina), color,
                         look::kOrdenVentanas)
                    .offset = {centro + lado * ancho, y};
            }
        }
        x += casa.ancho;
    }
}

void PavimentoYAlero(engine::Transform& t) {
    const float acera = kAltoCalle / 2 + kSuelo;
    Rect(t, "Acera", {0, -kAltoCalle / 2 + acera / 2}, {kAnchoPantalla, acera}, look::kAcera, look::kOrdenCalle);
    Rect(t, "Bordillo", {0, kSuelo - 0.03f}, {kAnchoPantalla, 0.06f}, look::kAceraBorde, look::kOrdenCalle);
    Rect(t, "Cuneta", {0, kSuelo - 0.45f}, {kAnchoPantalla, 0.04f}, look::kAceraJunta, look::kOrdenCalle);
    Rect(t, "Alero", {0, kTecho + kAlero / 2}, {kAnchoPantalla, kAlero}, look::kAlero, look::kOrdenCalle);
    Rect(t, "BordeAlero", {0, kTecho + 0.02f}, {kAnchoPantalla, 0.04f}, look::kAleroBorde, look::kOrdenCalle);
}

GameObject& Plantilla(const engine::PrefabRef& prefab, engine::Transform& objetos, vec2 at, bool volteada) {
    GameObject& plantilla = engine::Instantiate(prefab, &objetos);
    plantilla.transform().SetLocalPosition({at, 0});
    if (volteada) plantilla.transform().SetLocalEulerAngles({0, 0, 180});
    plantilla.SetActive(false);
    return plantilla;
}

}  // namespace

NinjasCalle BuildNinjasCalle(engine::Scene& scene, Side side) {
    const bool arriba = side == Side::Top;
    GameObject& raiz = scene.CreateObject(arriba ? "CalleArriba" : "CalleAbajo");
    raiz.transform().SetLocalPosition({0, arriba ? kCentroCalle : -kCentroCalle, 0});
    if (arriba) TopSide(raiz, SoloView::Upright);
    engine::Transform& t = raiz.transform();

    Cielo(t);
    GameObject& casas = MakeChild(t, "Casas");
    FilaDeCasas(casas.transform(), -kAnchoPantalla / 2);
    FilaDeCasas(casas.transform(), kAnchoPantalla / 2);
    PavimentoYAlero(t);

    engine::Transform& objetos = MakeChild(t, "Objetos").transform();
    NinjasCalle calle{raiz, casas, {}, {}};
    calle.pinchos[0] = &Plantilla(PrefabPinchos(), objetos, {kXSalida, kYPinchosAbajo}, false);
    calle.pinchos[1] = &Plantilla(PrefabPinchos(), objetos, {kXSalida, kYPinchosArriba}, true);
    for (std::size_t i = 0; i < kYMonedas.size(); ++i)
        calle.monedas[i] = &Plantilla(PrefabMoneda(), objetos, {kXSalida, kYMonedas[i]}, false);
    return calle;
}

}  // namespace duo
