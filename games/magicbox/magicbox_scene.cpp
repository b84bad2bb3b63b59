#include "games/magicbox/magicbox_scene.hpp"
#include "frame/icon_painting.hpp"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/magicbox/ctrl_game_magic.hpp"
#include "games/magicbox/ctrl_matriz_magic.hpp"
#include "games/magicbox/ia_magicbox.hpp"
#include "games/magicbox/magicbox_palette.hpp"
#include "games/magicbox/magicbox_prefabs.hpp"
#include "games/magicbox/magicbox_sounds.hpp"
#include "games/magicbox/swipe_detector.hpp"
#include "match/match_scene.hpp"
#include "match/table_parts.hpp"

// Layout, in world units of the default camera (100 logical pixels each; the screen is 10.8 x 19.2):
// - Each side is laid out for the bottom player, and the top side is the same layout turned half a turn
//   about the screen's centre, so each player sees their board, their copy of the target and their
//   colour the same way up.
// - A board cell is 144 pixels (the cube 130), so every tile is a large touch target; a board spans about
//   770 pixels and its centre sits 545 pixels from the screen's centre line, leaving a band of about 350
//   pixels between the boards for the two target copies (96-pixel cells), side by side so that the pause
//   button at the band's right end stays clear.
// - Boards and targets lean 16 degrees, so the cubes show a side; the lean is about the axis across the
//   scene's light, which lights the faces towards both players alike.
namespace duo {
namespace {

using engine::Color;
using engine::GameObject;
using glm::vec3;

constexpr float kEscalaTablero = 1.44f / kTamCelda;
constexpr float kEscalaObjetivo = 0.96f / kTamCelda;
constexpr float kCentroTablero = -5.45f;
constexpr float kCentroObjetivo = -1.75f;
constexpr float kInclinacion = 16;

struct Lado {
    std::string nombre;  // "P1" for the top side, "P2" for the bottom one
    int numJugador;
    Color placa;
    Color borde;
};

glm::quat Inclinacion() { return glm::angleAxis(glm::radians(kInclinacion), glm::normalize(vec3(-0.4f, 0.916f, 0))); }

engine::ShapeRenderer& Placa(engine::Transform& parent, const std::string& name, float lado, float fondo, Color color,
                             Color borde, int orden) {
    auto& forma = AddShape(parent, name, vec3(0, 0, fondo), engine::ShapeKind::RoundedRect, {lado, lado}, color, orden);
    forma.cornerRadius = 0.08f * lado;
    forma.outlineColor = borde;
    forma.outlineWidth = 10;
    forma.staticLayer = true;
    return forma;
}

Ctrl_MatrizMagic& ConstruirTablero(engine::Transform& raiz, const Lado& lado, Ctrl_GameMagic& match,
                                   GameObject& imgCentro, const engine::PrefabRef& cubo) {
    GameObject& objeto = GameObject::Create("Matriz" + lado.nombre, &raiz);
    engine::Transform& t = objeto.transform();
    t.SetLocalPosition({0, kCentroTablero, 0});
    t.SetLocalRotation(Inclinacion());
    t.SetLocalScale(vec3(kEscalaTablero));
    Placa(t, "Placa", 5 * kTamCelda + 48, kFondoCubo, lado.placa, lado.borde, -2);
    // The inner block, the only part compared with the target: lighter under its cubes, and framed by a
    // line laid in the gaps between the cubes' faces.
    Placa(t, "BloqueInterior", 3 * kTamCelda, kFondoCubo / 2 + 4, magic_palette::kBloqueInterior,
          magic_palette::kBloqueInterior, -1);
    engine::ShapeRenderer& marco =
        Placa(t, "MarcoInterior", 3 * kTamCelda, -kFondoCubo / 2 - 1, Color::Clear(), palette::kAccent, 2);
    marco.filled = false;
    marco.outlineWidth = 7;
    marco.cornerRadius = 14;
    GameObject& cuadrados = GameObject::Create("Cuadrados", &t);

    auto& matriz = objeto.AddComponent<Ctrl_MatrizMagic>();
    matriz.numJugador = lado.numJugador;
    matriz.es3D = true;
    matriz.pfCubo3D = cubo;
    matriz.goMatriz = cuadrados;
    matriz.ctrlGame = match;
    objeto.AddComponent<SwipeDetector>().imgCentro = imgCentro;
    return matriz;
}

GameObject& ConstruirObjetivo(engine::Transform& raiz, const std::string& nombre, const Lado& lado) {
    GameObject& objeto = GameObject::Create("Objetivo" + lado.nombre, &raiz);
    engine::Transform& t = objeto.transform();
    t.SetLocalPosition({kCentroObjetivo, 0, 0});
    t.SetLocalRotation(Inclinacion());
    t.SetLocalScale(vec3(kEscalaObjetivo));
    Placa(t, "Placa", 3 * kTamCelda + 48, kFondoCubo, lado.placa, lado.borde, -2).outlineWidth = 14;
    GameObject& centro = GameObject::Create(nombre, &t);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            GameObject& tile = GameObject::Create("Cuadrado", &centro.transform());
            tile.transform().SetLocalPosition(
                {kTamCelda * static_cast<float>(c - 1), kTamCelda * static_cast<float>(1 - r), 0});
            ConstruirCuboObjetivo(tile);
        }
    return centro;
}

void BuildMagicBoxScene(engine::Scene& scene) {
    auto [match, camera, hud] = StartMatchScene<Ctrl_GameMagic>(scene, {magic_palette::kMesa}, "Ctrl_GameMagic");

    // The band between the boards; its centre is the line between the players' halves.
    GameObject& imgCentro = scene.CreateObject("imgCentro");
    auto& franja = imgCentro.AddComponent<engine::ShapeRenderer>();
    franja.shape = engine::ShapeKind::RoundedRect;
    franja.size = {11.2f, 3.3f};
    franja.cornerRadius = 0.5f;
    franja.color = magic_palette::kFranjaCentro;
    franja.sortingOrder = -3;
    franja.staticLayer = true;

    match.audioMov = SonidoMovimiento();

    const Lado abajo{"P2", 2, magic_palette::kPlacaAbajo, palette::kBottom};
    const Lado arriba{"P1", 1, magic_palette::kPlacaArriba, palette::kTop};
    GameObject& ladoAbajo = scene.CreateObject("LadoAbajo");
    GameObject& ladoArriba = scene.CreateObject("LadoArriba");
    ladoArriba.transform().SetLocalEulerAngles({0, 0, 180});

    const engine::PrefabRef cubo = PrefabCubo3D();
    match.matrizP2 = ConstruirTablero(ladoAbajo.transform(), abajo, match, imgCentro, cubo);
    Ctrl_MatrizMagic& tableroArriba = ConstruirTablero(ladoArriba.transform(), arriba, match, imgCentro, cubo);
    tableroArriba.gameObject().AddComponent<IA_MagicBox>();
    match.matrizP1 = tableroArriba;
    match.goMatrizCentro = ConstruirObjetivo(ladoAbajo.transform(), "MatrizCentro", abajo);
    match.goMatrizCentroP1 = ConstruirObjetivo(ladoArriba.transform(), "MatrizCentroP1", arriba);
}


void PintarIconoMagicBox(engine::SpritePainter& p) {
    icon::Tile(p, engine::Color::Hex(0x7b4dff));
    const engine::Color colors[9] = {palette::kBottom, palette::kTop, palette::kAccent, palette::kGood, palette::kBottom,
                             engine::Color::Hex(0xf15bb5), palette::kAccent, palette::kTop, palette::kGood};
    for (int i = 0; i < 9; ++i) {
        if (i == 4) continue;  // the gap
        const glm::vec2 at{-0.25f + 0.25f * static_cast<float>(i % 3), 0.25f - 0.25f * static_cast<float>(i / 3)};
        p.Rect(at, {0.21f, 0.21f}, colors[i], 0.04f);
    }
}

}  // namespace

const GameRecord& MagicBoxRecord() {
    static const GameRecord record{.juego = Juego::MagicBox,
                                   .escena = "Scenes/MagicBox_3D",
                                   .construir = BuildMagicBoxScene,
                                   .titulo = "titulo_magicbox",
                                   .leccion = "tuto_magicbox_1",
                                   .pintarIcono = PintarIconoMagicBox,
                                   .textos = {}};
    return record;
}

}  // namespace duo
