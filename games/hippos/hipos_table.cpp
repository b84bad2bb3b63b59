#include "games/hippos/hipos_table.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/edge_collider_2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/hippos/ctrl_creador_pelotas.hpp"
#include "games/hippos/ctrl_pelota_hipo.hpp"
#include "games/hippos/hipos_look.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace hipos;
using engine::GameObject;
using engine::ShapeKind;
using glm::vec2;

namespace {

// The inside of the walls, closed (the last point is the first): the straight sides and, round each
// corner, nine pieces 10 degrees apart.
std::vector<vec2> Paredes() {
    const float w = kMitadAncho - kRadioEsquina, l = kMitadLargo - kRadioEsquina;
    const vec2 centros[4] = {{w, l}, {w, -l}, {-w, -l}, {-w, l}};  // clockwise from the top right
    std::vector<vec2> p;
    for (int esquina = 0; esquina < 4; ++esquina)
        for (int paso = 0; paso <= 9; ++paso) {
            const float grados = 90.0f - 90.0f * static_cast<float>(esquina) - 10.0f * static_cast<float>(paso);
            const float rad = grados * std::numbers::pi_v<float> / 180;
            p.push_back(centros[esquina] + kRadioEsquina * vec2(std::cos(rad), std::sin(rad)));
        }
    p.push_back(p.front());
    return p;
}

void Agua(engine::Transform& m) {
    const float w = kMitadAncho, l = kMitadLargo, t = kAnchoBaranda;
    auto& baranda =
        AddShape(m, "Baranda", vec2(0, 0), ShapeKind::RoundedRect, {2 * (w + t), 2 * (l + t)}, kBaranda, kOrdenBaranda);
    baranda.cornerRadius = kRadioEsquina + t;
    baranda.outlineWidth = 0.06f;
    baranda.outlineColor = kBarandaBorde;
    auto& agua = AddShape(m, "Agua", vec2(0, 0), ShapeKind::RoundedRect, {2 * w, 2 * l}, kAgua, kOrdenAgua);
    agua.cornerRadius = kRadioEsquina;
    // Each end glows faintly in the colour of the hippo that bites there.
    for (const float lado : {1.0f, -1.0f}) {
        const engine::Color color = lado > 0 ? palette::kTop : palette::kBottom;
        auto& brillo = AddShape(m, lado > 0 ? "BrilloArriba" : "BrilloAbajo", vec2(0, lado * (l - 1.6f)),
                                ShapeKind::RoundedRect, {2 * w, 3.2f}, color.WithAlpha(0), kOrdenAgua);
        brillo.cornerRadius = kRadioEsquina;
        brillo.gradient = true;
        brillo.gradientTop = color.WithAlpha(0);
        (lado > 0 ? brillo.gradientTop : brillo.color) = color.WithAlpha(0.16f);
    }
    // Ripples on the water.
    struct Onda {
        vec2 at;
        float diametro;
    };
    for (const Onda& onda :
         {Onda{{-2.6f, 2.9f}, 1.6f}, Onda{{2.9f, -2.4f}, 2.0f}, Onda{{-2.2f, -3.6f}, 1.1f}, Onda{{2.4f, 3.8f}, 1.2f}})
        AddShape(m, "Onda", onda.at, ShapeKind::Ring, {onda.diametro, onda.diametro}, kAguaClara, kOrdenAgua)
            .ringThickness = 0.07f;
}

GameObject& Centro(engine::Transform& m) {
    GameObject& centro = MakeChild(m, "Centro", vec2(0, 0));
    engine::Transform& c = centro.transform();
    constexpr float kTrazo = 0.42f, kPaso = 0.7f;
    for (float x = -kMitadAncho + kPaso / 2; x < kMitadAncho; x += kPaso)
        AddShape(c, "Trazo", vec2(x, 0), ShapeKind::RoundedRect, {kTrazo, 0.07f}, kMarca, kOrdenMarca).cornerRadius =
            0.035f;
    AddShape(c, "Circulo", vec2(0, 0), ShapeKind::Ring, {2.4f, 2.4f}, kMarca, kOrdenMarca).ringThickness = 0.07f;
    return centro;
}

// A launcher beyond the side wall `lado` (-1: the left one), rolling balls the other way; the mouth of
// its tube in the rail, and the launch area the balls cross as triggers.
Ctrl_CreadorPelotas& Lanzador(engine::Transform& m, float lado) {
    const std::string nombre = lado < 0 ? "LanzadorIzq" : "LanzadorDer";
    const float pared = lado * (kMitadAncho + kAnchoBaranda / 2);
    const float alto = 2 * kRadioPelota + 0.24f;
    auto& boca = AddShape(m, nombre + "_Tubo", vec2(pared, 0), ShapeKind::RoundedRect, {kAnchoBaranda + 0.3f, alto},
                          kTubo, kOrdenMarca);
    boca.cornerRadius = 0.12f;
    boca.outlineWidth = 0.06f;
    boca.outlineColor = kBarandaBorde;
    for (const float y : {-1.0f, 1.0f})  // arrows on the rail, pointing in
        AddShape(m, nombre + "_Flecha", vec2(pared, y * (alto / 2 + 0.32f)), ShapeKind::Polygon, {1, 1}, kBarandaBorde,
                 kOrdenMarca)
            .points = {{lado * 0.1f, 0.14f}, {lado * 0.1f, -0.14f}, {-lado * 0.14f, 0}};

    GameObject& zona = MakeChild(m, nombre + "_Zona", vec2(lado * (kMitadAncho + (kFondoZona - kEntradaZona) / 2), 0));
    zona.SetTag(kTagZonaLanzamiento);
    zona.SetLayer(kCapaSensor);
    auto& area = zona.AddComponent<engine::BoxCollider2D>();
    area.SetSize({kEntradaZona + kFondoZona, kAltoZona});
    area.SetIsTrigger(true);

    auto& lanzador = MakeChild(m, nombre, vec2(lado * kDistLanzador, 0)).AddComponent<Ctrl_CreadorPelotas>();
    lanzador.dirX = lado < 0 ? 1 : -1;
    return lanzador;
}

}  // namespace

void HiposCapas::Awake() {
    using engine::Physics2D;
    Physics2D::IgnoreLayerCollision(kCapaSensor, kCapaMesa, true);
    Physics2D::IgnoreLayerCollision(kCapaSensor, kCapaSensor, true);
    Physics2D::IgnoreLayerCollision(kCapaPelota, kCapaSensor, false);
    Physics2D::IgnoreLayerCollision(kCapaPelota, kCapaMesa, false);
    Physics2D::IgnoreLayerCollision(kCapaPelota, kCapaPelota, false);
}

MesaHipos ConstruirMesaHipos(engine::Scene& scene) {
    GameObject& mesa = scene.CreateObject("Mesa");
    mesa.AddComponent<HiposCapas>();
    engine::Transform& m = mesa.transform();
    Agua(m);
    GameObject& centro = Centro(m);
    auto& paredes = MakeChild(m, "Paredes", vec2(0, 0)).AddComponent<engine::EdgeCollider2D>();
    paredes.SetPoints(Paredes());
    paredes.SetMaterial(kMaterialPared);
    Ctrl_CreadorPelotas& izquierdo = Lanzador(m, -1);
    Ctrl_CreadorPelotas& derecho = Lanzador(m, 1);
    GameObject& pelotas = MakeChild(m, "Pelotas", vec2(0, 0));
    // The pool, its rails, the centre line and the launchers' tubes never move or change: drawn once into a
    // layer, then copied. The hippos and the balls, added under the table later, are not part of it.
    engine::MarkStaticLayer(mesa);
    return {mesa, centro, pelotas, {&izquierdo, &derecho}};
}

}  // namespace duo
