/*
 * Builds the race's world: a still table in world units, and for each side a lane whose contents
 * are laid out in lane pixels under a scale of 0.01. In a lane the sky, the ground and the
 * turtle's place are fixed, while the long strip of scenery is made to slide past; the hills get a
 * reference to that strip, so it must exist before them. Overlap between groups comes from the
 * draw order constants and not from the order of building. Scattered things come from generators
 * with fixed seeds, one for each group.
 */
#include "games/turtlerace/tortugas_pista.hpp"

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/turtlerace/ctrl_colinas_tortugas.hpp"
#include "games/turtlerace/ctrl_recorte_tortugas.hpp"
#include "games/turtlerace/tortugas_figura.hpp"
#include "games/turtlerace/tortugas_look.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace tortugas;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using engine::Transform;
using glm::vec2;
using glm::vec3;

namespace {

constexpr float kAlto = look::kTamCarril.y / 2;  // from the lane's middle to its edge
// Pixels above the lane's middle: the grass reaches up to here and the hills stand on it.
constexpr float kHorizonte = 12;
constexpr float kPistaArriba = -42, kPistaAbajo = -114;                                // the track's edges
// kHasta is -100 + 2970 + 950 = 3820. At the finish the scenery has slid 2970, so the lane's right
// edge at 540 shows local x 3510, and 310 pixels are left over. At the start, things centred on
// -620 lie beyond the left edge at -540.
constexpr float kDesde = -620, kHasta = look::kNarizTortuga + look::kRecorrido + 950;  // where scenery is
// Five stretches give four posts, since the finish line closes the last one.
constexpr int kTramos = 5;                                                             // posts along the course

ShapeRenderer& Forma(Transform& parent, const std::string& name, vec2 at, ShapeKind kind, vec2 size, Color color,
                     int orden, float corner = 0) {
    ShapeRenderer& shape = AddShape(parent, name, at, kind, size, color, orden);
    shape.cornerRadius = corner;
    return shape;
}

// The scenery's things are laid out by a generator of their own, so the course looks the same in every
// run and never moves the game's random draws.
class Azar {
public:
    explicit Azar(unsigned semilla) : gen_(semilla) {}
    float Entre(float a, float b) { return std::uniform_real_distribution<float>(a, b)(gen_); }
    // The upper end is left out: the standard distribution includes both ends, hence b - 1.
    // Entero(0, 3) gives 0, 1 or 2, valid indices for the three flower colours. It needs a < b.
    int Entero(int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(gen_); }

private:
    std::minstd_rand gen_;
};

void PintarCielo(Transform& carril, Side side) {
    const bool abajo = side == Side::Bottom;
    ShapeRenderer& cielo = Forma(carril, "Cielo", {0, 0}, ShapeKind::RoundedRect, look::kTamCarril,
                                 abajo ? look::kCieloAbajoHorizonte : look::kCieloArribaHorizonte, look::kOrdenCielo);
    // The shape's own colour is the one at the horizon, and gradientTop the one at the upper edge.
    cielo.gradient = true;
    cielo.gradientTop = abajo ? look::kCieloAbajoAlto : look::kCieloArribaAlto;
    if (abajo) {
        Forma(carril, "Halo", {300, 40}, ShapeKind::Circle, {150, 150}, look::kSol.WithAlpha(0.25f), look::kOrdenCielo);
        Forma(carril, "Sol", {300, 40}, ShapeKind::Circle, {96, 96}, look::kSol, look::kOrdenCielo);
        // The bottom lane is finished here with its sun; the moon and the stars are for the top
        // lane alone.
        return;
    }
    Forma(carril, "Luna", {330, 92}, ShapeKind::Circle, {64, 64}, look::kLuna, look::kOrdenCielo);
    // The dark of the sky where the crescent's shadow stands, 100 of the sky's 300 pixels from its top.
    const Color cieloAlli =
        Color::Lerp(look::kCieloArribaHorizonte, look::kCieloArribaAlto, (100 + kAlto) / (2 * kAlto));
    // Makes the crescent by covering part of the moon: a smaller disc, 15 pixels to the right and
    // 8 up, in the sky's colour at y = 100, which is 250 / 300 = 0.83 of the way up the gradient.
    // Moving it means working that colour out again.
    Forma(carril, "Sombra", {345, 100}, ShapeKind::Circle, {54, 54}, cieloAlli, look::kOrdenCielo);
    Azar azar(7);
    // Heights from 50 to 140 keep the stars well over the horizon and below the lane's upper edge
    // at 150.
    for (int i = 0; i < 14; ++i)
        Forma(carril, "Estrella", {azar.Entre(-520, 520), azar.Entre(50, 140)}, ShapeKind::Circle,
              vec2(azar.Entre(3, 6)), look::kLuna.WithAlpha(azar.Entre(0.4f, 0.9f)), look::kOrdenCielo);
}

// Still, and drawn right after the table: with it, the bottom static layer.
void Cielo(Transform& carril, Side side) {
    // A child of its own, so that the static mark covers the sky and not the lane's moving parts.
    GameObject& grupo = MakeChild(carril, "Cielo");
    PintarCielo(grupo.transform(), side);
    engine::MarkStaticLayer(grupo);
}

// A hill standing on the horizon: the top half of an ellipse of `size`, its foot a little under the
// horizon, where the grass hides it (the lower half would be drawn only to be covered).
void Colina(Transform& colinas, const std::string& name, float x, vec2 size, Color color) {
    constexpr int kTramosArco = 24;  // off a true ellipse by half a pixel at most, on the largest hill
    constexpr float kPie = 10;
    // The points are in pixels, hence the size of 1 by 1. The origin is the middle of the ellipse,
    // so a hill rises only half of size.y: 230 gives 115 pixels over the horizon.
    ShapeRenderer& colina = Forma(colinas, name, {x, kHorizonte}, ShapeKind::Polygon, {1, 1}, color, look::kOrdenLejos);
    // Runs up to and including the last step: 25 points from the right end over the top to the
    // left end.
    for (int i = 0; i <= kTramosArco; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / kTramosArco;
        colina.points.push_back(size / 2.0f * vec2(std::cos(a), std::sin(a)));
    }
    // Left foot first, then right, to carry on round the outline; the other way about, the edges
    // would cross. The feet end at y = 2, under the grass that starts at 12.
    colina.points.push_back({-size.x / 2, -kPie});
    colina.points.push_back({size.x / 2, -kPie});
}

// Lays out two rows, the far one taller and the near one starting 120 pixels further right. Both
// stop at 2100, well short of the scenery's 3820.
void Colinas(Transform& carril, GameObject& fondo, unsigned semilla) {
    GameObject& colinas = MakeChild(carril, "Colinas");
    Transform& t = colinas.transform();
    Azar azar(semilla);
    for (float x = kDesde; x < 2100; x += azar.Entre(220, 320)) {
        const vec2 size{azar.Entre(300, 460), azar.Entre(150, 230)};
        Colina(t, "ColinaLejos", x, size, look::kColinasLejos);
    }
    for (float x = kDesde + 120; x < 2100; x += azar.Entre(260, 380)) {
        const vec2 size{azar.Entre(260, 400), azar.Entre(100, 160)};
        Colina(t, "Colina", x, size, look::kColinas);
    }
    auto& sigue = colinas.AddComponent<Ctrl_ColinasTortugas>();
    // The hills take their cue from the scenery's object, which is why Paisaje has to run before
    // this.
    sigue.goFondo = fondo;
    colinas.AddComponent<Ctrl_RecorteTortugas>();
}

void Suelo(Transform& carril) {
    // 12 + 150 = 162 pixels, from the horizon to the lane's lower edge; centred on 12 - 81 = -69.
    const float alto = kHorizonte + kAlto;
    ShapeRenderer& hierba = Forma(carril, "Hierba", {0, kHorizonte - alto / 2}, ShapeKind::RoundedRect,
                                  {look::kTamCarril.x, alto}, look::kHierbaOscura, look::kOrdenSuelo);
    hierba.gradient = true;
    hierba.gradientTop = look::kHierba;
    // Centred on -78, the same height as the turtle's feet, and 72 pixels across.
    Forma(carril, "Pista", {0, (kPistaArriba + kPistaAbajo) / 2}, ShapeKind::RoundedRect,
          {look::kTamCarril.x, kPistaArriba - kPistaAbajo}, look::kPista, look::kOrdenSuelo);
    for (const float y : {kPistaArriba, kPistaAbajo})
        Forma(carril, "BordePista", {0, y}, ShapeKind::RoundedRect, {look::kTamCarril.x, 5}, look::kPistaBorde,
              look::kOrdenSuelo);
    // The lane's upper and lower borders, one step over the scenery so that it passes beneath them
    // and still under the turtle.
    for (const float y : {-kAlto, kAlto})
        Forma(carril, "Filo", {0, y}, ShapeKind::RoundedRect, {look::kTamCarril.x, 6}, look::kMarcoBarra,
              look::kOrdenPaisaje + 1);
}

void Mata(Transform& fondo, vec2 at, float alto, Color color) {
    ShapeRenderer& mata = Forma(fondo, "Mata", at, ShapeKind::Polygon, {1, 1}, color, look::kOrdenPaisaje);
    // Three blades in one outline, dipping to 2 pixels between them. The point `at` is the middle
    // of the foot; with alto = 20 the blades are 16, 20 and 15 high.
    mata.points = {{-12, 0}, {-9, alto * 0.8f}, {-4, 2}, {0, alto}, {4, 2}, {9, alto * 0.75f}, {12, 0}};
}

void Flor(Transform& fondo, vec2 at, Color color) {
    // The stem stands on `at` and is 16 high; the head is centred 2 pixels above its tip, so the
    // two overlap.
    Forma(fondo, "Tallo", at + vec2(0, 8), ShapeKind::RoundedRect, {3, 16}, look::kMata, look::kOrdenPaisaje);
    Forma(fondo, "Flor", at + vec2(0, 18), ShapeKind::Circle, {14, 14}, color, look::kOrdenPaisaje);
    Forma(fondo, "Centro", at + vec2(0, 18), ShapeKind::Circle, {5, 5}, look::kTintaOscura, look::kOrdenPaisaje);
}

// A post at the far edge of the track with as many dots as fifths of the course are behind it.
void Poste(Transform& fondo, float x, int tramo) {
    Forma(fondo, "Poste", {x, kPistaArriba + 34}, ShapeKind::RoundedRect, {10, 70}, look::kPoste, look::kOrdenPaisaje,
          3);
    // The board widens by 14 pixels a dot: 36 for one, 78 for four. It spans 65 to 91 above the
    // track's edge, and the pole ends at 69, so they join.
    Forma(fondo, "Letrero", {x, kPistaArriba + 78}, ShapeKind::RoundedRect,
          {22 + 14.0f * static_cast<float>(tramo), 26}, look::kPoste, look::kOrdenPaisaje, 8);
    // Dots are 14 apart and centred on the post: for 3 they stand at -14, 0 and 14, for 2 at -7
    // and 7.
    for (int i = 0; i < tramo; ++i)
        Forma(fondo, "Punto",
              {x + 14.0f * (static_cast<float>(i) - static_cast<float>(tramo - 1) / 2), kPistaArriba + 78},
              ShapeKind::Circle, {9, 9}, look::kTintaOscura, look::kOrdenPaisaje);
}

void Salida(Transform& fondo) {
    // Under the turtle's nose when the scenery has not moved yet.
    Forma(fondo, "Salida", {look::kNarizTortuga, (kPistaArriba + kPistaAbajo) / 2}, ShapeKind::RoundedRect,
          {10, kPistaArriba - kPistaAbajo}, look::kRaya, look::kOrdenPaisaje);
}

// The chequered line across the track where the turtle's nose is when the scenery reaches the finish,
// and a chequered flag on a tall pole at its far end.
void Meta(Transform& fondo) {
    // -100 + 2970 = 2870, which comes to the nose at -100 after sliding the whole course. The
    // turtle's place and the course length both feed into it, so neither can change alone.
    const float x = look::kNarizTortuga + look::kRecorrido;
    constexpr int kFilas = 6;
    // 72 / 6 = 12 pixels a square; the two columns are centred 6 pixels to either side of x.
    const float lado = (kPistaArriba - kPistaAbajo) / kFilas;
    for (int f = 0; f < kFilas; ++f)
        for (int c = 0; c < 2; ++c)
            Forma(fondo, "Meta",
                  {x + lado * (static_cast<float>(c) - 0.5f), kPistaAbajo + lado * (static_cast<float>(f) + 0.5f)},
                  ShapeKind::RoundedRect, vec2(lado), (f + c) % 2 == 0 ? Color::White() : look::kTintaOscura,
                  look::kOrdenPaisaje);
    Forma(fondo, "MastilMeta", {x, kPistaArriba + 70}, ShapeKind::RoundedRect, {9, 140}, look::kPoste,
          look::kOrdenPaisaje, 3);
    // Four by three squares of 16. The top row is centred 124 above the track's edge, so the flag
    // ends 8 pixels below the top of the 140-pixel pole.
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 4; ++c)
            Forma(fondo, "BanderaMeta",
                  {x + 14 + 16.0f * static_cast<float>(c), kPistaArriba + 124 - 16.0f * static_cast<float>(f)},
                  ShapeKind::RoundedRect, {16, 16}, (f + c) % 2 == 0 ? Color::White() : look::kTintaOscura,
                  look::kOrdenPaisaje);
}

GameObject& Paisaje(Transform& carril, unsigned semilla) {
    GameObject& fondo = MakeChild(carril, "Paisaje");
    Transform& t = fondo.transform();
    // The loops below share this one generator, so an extra draw or a changed range in one of them
    // moves whatever is placed after it.
    Azar azar(semilla);
    for (float x = kDesde; x < kHasta; x += azar.Entre(330, 520)) {
        const vec2 at{x, kHorizonte + azar.Entre(-6, 4)};
        Forma(t, "Arbusto", at, ShapeKind::Circle, {azar.Entre(90, 140), azar.Entre(50, 74)}, look::kArbusto,
              look::kOrdenPaisaje);
        Forma(t, "Arbusto", at + vec2(azar.Entre(30, 50), -4), ShapeKind::Circle,
              {azar.Entre(60, 90), azar.Entre(36, 52)}, look::kArbusto, look::kOrdenPaisaje);
    }
    // Each pass sets one tuft on the near verge, below the track, and a shorter one on the far
    // verge, between the track and the horizon.
    for (float x = kDesde; x < kHasta; x += azar.Entre(90, 150)) {
        Mata(t, {x, azar.Entre(-146, -126)}, azar.Entre(14, 24), look::kMata);
        Mata(t, {x + azar.Entre(30, 70), azar.Entre(-34, -12)}, azar.Entre(10, 18), look::kHierba);
    }
    for (float x = kDesde; x < kHasta; x += azar.Entre(200, 340))
        Flor(t, {x, azar.Entre(-40, -20)}, look::kFlores[azar.Entero(0, 3)]);
    // Kept 10 pixels inside both edges; with a height below 9 the stones stay on the track.
    for (float x = kDesde; x < kHasta; x += azar.Entre(70, 120))
        Forma(t, "Piedra", {x, azar.Entre(kPistaAbajo + 10, kPistaArriba - 10)}, ShapeKind::Circle,
              {azar.Entre(7, 14), azar.Entre(5, 9)}, look::kPiedra.WithAlpha(0.75f), look::kOrdenPaisaje);
    for (int tramo = 1; tramo < kTramos; ++tramo)
        Poste(t, look::kNarizTortuga + look::kRecorrido * static_cast<float>(tramo) / kTramos, tramo);
    Salida(t);
    Meta(t);
    fondo.AddComponent<Ctrl_RecorteTortugas>();
    return fondo;
}

}  // namespace

void ConstruirPistaTortugas(engine::Scene& scene) {
    GameObject& mesa = scene.CreateObject("Mesa");
    Transform& t = mesa.transform();
    // 960 / 100 = 9.6 units for each half, so the two meet at y = 0, the HUD's centre line. These
    // shapes are in world units, unlike the lanes.
    const float alto = look::kCentroY / look::kPixelesPorUnidad;
    Forma(t, "MitadAbajo", {0, -alto / 2}, ShapeKind::RoundedRect, {10.8f, alto}, look::kMitadAbajo, look::kOrdenMesa);
    Forma(t, "MitadArriba", {0, alto / 2}, ShapeKind::RoundedRect, {10.8f, alto}, look::kMitadArriba, look::kOrdenMesa);
    Forma(t, "LineaCentro", {0, 0}, ShapeKind::RoundedRect, {10.8f, 0.04f}, look::kLineaCentro, look::kOrdenMesa);
    engine::MarkStaticLayer(mesa);
}

Carril ConstruirCarril(engine::Scene& scene, Side side, bool girado) {
    const bool abajo = side == Side::Bottom;
    GameObject& carril = scene.CreateObject(abajo ? "CarrilAbajo" : "CarrilArriba");
    Transform& t = carril.transform();
    // 1.72 units below or above the centre line, to match the HUD's kDistCarril.
    t.SetLocalPosition({0, (abajo ? -1.0f : 1.0f) * look::kDistCarril / look::kPixelesPorUnidad, 0});
    t.SetLocalScale(vec3(1 / look::kPixelesPorUnidad));
    // Turning the lane itself lets its contents keep their coordinates: the course still runs
    // towards local +x, which is then the screen's left.
    if (girado) t.SetLocalEulerAngles({0, 0, 180});
    Cielo(t, side);
    // The seeds differ between the lanes, so bushes and stones do too, while posts and finish
    // stand at the same places for both.
    GameObject& fondo = Paisaje(t, abajo ? 11 : 23);
    Colinas(t, fondo, abajo ? 5 : 9);
    Suelo(t);
    // The scenery was made first to lay it out; it draws over the ground by its order.
    Ctrl_Tortuga& tortuga = MakeTortuga(t, side, girado);
    return {fondo, tortuga};
}

}  // namespace duo
