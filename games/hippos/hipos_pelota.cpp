/*
 * Builds the ball's template once and hands out the same one on every call. The root carries what
 * all balls share: tag, layer, body, collider, shadow and the Ctrl_PelotaHipo component. Each look
 * is a hidden child painted from one row of a table, and the component receives them in the
 * table's order. A look's number therefore means the same in the table, in the component's list
 * and in the draw.
 */
#include "games/hippos/hipos_pelota.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/hippos/ctrl_pelota_hipo.hpp"
#include "games/hippos/hipos_look.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace hipos;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using glm::vec2;

namespace {

struct Aspecto {
    Color color;
    int pips;  // 0: the minus sign
    Color marca;
};

// The row number is the look a draw returns: 0 and 1 are worth one, 2 is worth two, 3 is black.
// Reordering the rows would show balls with the wrong value.
constexpr Aspecto kAspectos[4] = {{kPelotaAmarilla, 1, kMarcaOscura},
                                  {kPelotaVerde, 1, kMarcaOscura},
                                  {kPelotaRosa, 2, kMarcaClara},
                                  {kPelotaNegra, 0, kMarcaClara}};

GameObject& ConstruirAspecto(engine::Transform& raiz, int indice) {
    const Aspecto& a = kAspectos[indice];
    const float d = 2 * kRadioPelota;
    GameObject& aspecto = MakeChild(raiz, "Aspecto" + std::to_string(indice), vec2(0, 0));
    engine::Transform& t = aspecto.transform();
    auto& cara = AddShape(t, "Cara", vec2(0, 0), ShapeKind::Circle, {d, d}, a.color, kOrdenPelota);
    cara.outlineWidth = 0.045f;
    // The rim is the ball's own colour darkened to 62 percent; on the black ball that would hardly
    // show, so it gets a light grey one.
    cara.outlineColor = a.pips == 0 ? kBordeNegra : a.color * Color(0.62f, 0.62f, 0.62f, 1);
    AddShape(t, "Brillo", vec2(-0.1f, 0.13f), ShapeKind::Circle, {0.2f, 0.12f}, Color(1, 1, 1, 0.4f), kOrdenPelota);
    if (a.pips == 0) {
        AddShape(t, "Menos", vec2(0, -0.02f), ShapeKind::RoundedRect, {0.34f, 0.09f}, a.marca, kOrdenPelota)
            .cornerRadius = 0.045f;
    } else {
        // Two pips sit at -0.12 and 0.12, leaving a gap of 0.07 between circles 0.17 wide. Only
        // one or two are provided for: a third would land on the second.
        const float paso = a.pips == 1 ? 0 : 0.12f;
        for (int i = 0; i < a.pips; ++i) {
            const float x = a.pips == 1 ? 0 : (i == 0 ? -paso : paso);
            AddShape(t, "Pip", vec2(x, -0.02f), ShapeKind::Circle, {0.17f, 0.17f}, a.marca, kOrdenPelota);
        }
    }
    aspecto.SetActive(false);
    return aspecto;
}

void ConstruirPelota(GameObject& raiz) {
    raiz.SetTag(kTagPelota);
    raiz.SetLayer(kCapaPelota);
    auto& body = raiz.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetMass(kMasaPelota);
    body.SetDrag(kDragPelota);
    body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    body.SetInterpolate(true);
    auto& circulo = raiz.AddComponent<engine::CircleCollider2D>();
    circulo.SetRadius(kRadioPelota);
    circulo.SetMaterial(kMaterialPelota);
    // As a trigger the ball can cross the side wall from its launcher; it must turn solid only
    // once it is wholly on the table.
    circulo.SetIsTrigger(true);

    engine::Transform& r = raiz.transform();
    const float d = 2 * kRadioPelota;
    // The shadow hangs from the root rather than from a look, so it shows whichever look is
    // switched on.
    AddShape(r, "Sombra", vec2(0.06f, -0.1f), ShapeKind::Circle, {d, d}, kSombra, kOrdenSombra);
    auto& pelota = raiz.AddComponent<Ctrl_PelotaHipo>();
    pelota.collider = circulo;
    for (int i = 0; i < 4; ++i) pelota.lSprites[static_cast<std::size_t>(i)] = ConstruirAspecto(r, i);
}

}  // namespace

const engine::PrefabRef& PrefabPelotaHipo() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfPelota", ConstruirPelota);
    return prefab;
}

}  // namespace duo
