/*
 * Lays out what the players read and gives the game the pieces it changes during play.
 * ConstruirHud builds a turn label, a flinch board and a prompt for each player, then the shared
 * scores, play light, computer marker and banner. The builders for each player write positions for
 * the bottom half; En carries them to the top one and TopSide settles which way they face. Nothing
 * here reacts to play: that happens later, through what is stored in game.
 */
#include "games/slaps/slaps_hud.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/slaps/ctrl_game_manotazos.hpp"
#include "games/slaps/slaps_clips.hpp"
#include "games/slaps/slaps_look.hpp"
#include "games/sumo/ctrl_marcador_sumo.hpp"
#include "match/banner.hpp"
#include "match/top_side.hpp"

namespace duo::slaps {
namespace {

using engine::GameObject;
using glm::vec2;

// A place in the bottom player's half, or the same place of the top half as its player sees it.
vec2 En(int jugador, vec2 abajo) {
    // This is a half turn about the screen's centre, not a mirror image: on a 1080 by 1920 screen
    // {850, 720} becomes {230, 1200}, so what lies on one player's right lies on the other's right
    // too.
    return jugador == 1 ? vec2(engine::kScreenWidth, engine::kScreenHeight) - abajo : abajo;
}

engine::SpriteRef Candado() {
    // Painted back to front: the body hides the lower part of the ring and leaves a bow, and the
    // keyhole, a circle with a slot below it, goes on last.
    return engine::MakeSprite("slaps_padlock", 1, [](engine::SpritePainter& p) {
        p.Ring({0, 0.14f}, 0.22f, 0.08f, kMetal);
        p.Rect({0, -0.14f}, {0.7f, 0.5f}, kMetal, 0.1f);
        p.Circle({0, -0.12f}, 0.08f, kTextoOscuro);
        p.Rect({0, -0.22f}, {0.05f, 0.14f}, kTextoOscuro);
    });
}

engine::SpriteRef SimboloJugar() {
    return engine::MakeSprite("slaps_play", 1, [](engine::SpritePainter& p) {
        const vec2 triangulo[3] = {{-0.2f, -0.26f}, {0.28f, 0}, {-0.2f, 0.26f}};
        p.Polygon(triangulo, kTextoOscuro);
    });
}

engine::SpriteRef SimboloParar() {
    return engine::MakeSprite("slaps_stop", 1, [](engine::SpritePainter& p) {
        p.Rect({0, 0}, {0.44f, 0.44f}, kTextoOscuro, 0.05f);
    });
}

engine::Text& Rotulo(engine::Transform& padre, const std::string& nombre, vec2 tam, const std::string& clave,
                     float letra, engine::Color color) {
    // The label takes a text key, not the words: "manotazos_atacar" reads "ATTACK!" in English.
    engine::Text& rotulo = ui::MakeLabel(padre, nombre, {0, 0}, tam, clave, letra, color, true);
    rotulo.outlineWidth = 8;
    rotulo.outlineColor = kTextoOscuro;
    return rotulo;
}

void EtiquetaTurno(engine::Transform& hud, Ctrl_GameManotazos& game, int jugador) {
    const std::string n = std::to_string(jugador);
    GameObject& etiqueta = ui::MakeNode(hud, "Turno" + n, En(jugador, {540, 150}));
    auto& grupo = etiqueta.AddComponent<engine::CanvasGroup>();
    // The label lies in the half where its player taps, so it must not catch the touch.
    grupo.blocksRaycasts = false;
    // Both labels sit on the same spot of the node, so only one may be visible at a time; the
    // Animator's state chooses which.
    engine::Text& ataque =
        Rotulo(etiqueta.transform(), "Atacar", {960, 190}, "manotazos_atacar", 140, palette::kAccent);
    engine::Text& defensa =
        Rotulo(etiqueta.transform(), "Defender", {960, 170}, "manotazos_defender", 116, palette::kInk);
    // This needs both labels made, and must run before the Animator is fetched and dereferenced
    // below.
    AnimarEtiquetaTurno(etiqueta, ataque.gameObject(), defensa.gameObject());
    if (jugador == 1) TopSide(etiqueta, SoloView::Upright);
    (jugador == 1 ? game.turno1 : game.turno2) = *etiqueta.GetComponent<engine::Animator>();
    (jugador == 1 ? game.grupoTurno1 : game.grupoTurno2) = grupo;
}

// Beside the hand, on the side away from the thumb: three bulbs, one for each flinch, and the padlock
// the third one closes.
void TableroGallinas(engine::Transform& hud, Ctrl_GameManotazos& game, int jugador) {
    const std::string n = std::to_string(jugador);
    GameObject& tablero = ui::MakeNode(hud, "Gallinas" + n, En(jugador, {850, 720}));
    auto& grupo = tablero.AddComponent<engine::CanvasGroup>();
    grupo.blocksRaycasts = false;
    // Centred on 20 and 300 wide, the plaque spans -130 to 170, with room for the bulbs around -20
    // and the padlock at 122. A radius of 46 is half its height, which makes the ends round.
    ui::MakePanel(tablero.transform(), "Fondo", {20, 0}, {300, 92}, kTextoOscuro.WithAlpha(0.55f), 46).raycastTarget =
        false;
    EstiloMarcador estilo;
    estilo.diametro = 56;
    estilo.separacion = 12;
    // One bulb more than maxEscapesCobardes, since the flinch past that limit is the one that
    // closes the shackle: a limit of 2 gives three bulbs. The limit is read here, so it must be
    // set before the HUD is built.
    Ctrl_MarcadorSumo& marcador =
        MakeMarcadorSumo(tablero.transform(), "Marcador", {-20, 0}, game.maxEscapesCobardes + 1, estilo);
    ui::MakePicture(tablero.transform(), "Candado", {122, 2}, vec2(62), Candado());
    AnimarTablero(tablero, grupo);
    if (jugador == 1) TopSide(tablero, SoloView::Upright);
    (jugador == 1 ? game.rondas1 : game.rondas2) = marcador;
    (jugador == 1 ? game.animRondas1 : game.animRondas2) = *tablero.GetComponent<engine::Animator>();
}

void Prisa(engine::Transform& hud, Ctrl_GameManotazos& game, int jugador) {
    // The text starts empty and hidden, to be filled when the prompt is due. The bottom banner has
    // the same place, {540, 330}, so the two would overlap if shown together.
    engine::Text& prisa = ui::MakeText(hud, "Prisa" + std::to_string(jugador), En(jugador, {540, 330}), {940, 110}, "",
                                       68, palette::kAccent, true);
    prisa.outlineWidth = 7;
    prisa.outlineColor = kTextoOscuro;
    prisa.gameObject().SetActive(false);
    if (jugador == 1) TopSide(prisa.gameObject(), SoloView::Upright);
    (jugador == 1 ? game.txtPrisa1 : game.txtPrisa2) = prisa;
}

void IndicadorPlay(engine::Transform& hud, Ctrl_GameManotazos& game) {
    engine::Image& luz = ui::MakePanel(hud, "IndicadorPlay", {72, 960}, {92, 92}, palette::kGood, 45);
    luz.raycastTarget = false;
    game.indicadorPlay = luz;
    // Both symbols lie on the same spot of the light, and the game keeps each object so that it
    // can show one and hide the other.
    game.indicadorEnJuego = ui::MakePicture(luz.transform(), "Jugar", {0, 0}, vec2(80), SimboloJugar()).gameObject();
    game.indicadorParado = ui::MakePicture(luz.transform(), "Parar", {0, 0}, vec2(80), SimboloParar()).gameObject();
}

}  // namespace

void ConstruirHud(engine::Transform& hud, Ctrl_GameManotazos& game) {
    for (int jugador : {1, 2}) {
        EtiquetaTurno(hud, game, jugador);
        TableroGallinas(hud, game, jugador);
        Prisa(hud, game, jugador);
    }
    // These places don't go through En, so both halves are written out and must be moved together:
    // 110 + 970 is 1080 and 820 + 1100 is 1920. The banner below follows the same rule.
    MakeScorePair(hud, game, {.bottom = {110, 820}, .top = {970, 1100}, .fontSize = 140});
    IndicadorPlay(hud, game);
    MakeCpuMarker(hud, {150, 1850}, 50);
    game.aviso = MakeBanner(
        hud, {.bottom = {540, 330}, .top = {540, 1590}, .size = {920, 200}, .fontSize = 120, .outline = kTextoOscuro});
}

}  // namespace duo::slaps
