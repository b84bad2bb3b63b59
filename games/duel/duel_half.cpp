/*
 * Builds one player's half of the duel as a tree of UI nodes and wires its live pieces to the
 * match. ConstruirMitad makes the half's node and calls one helper per part; each helper hangs its
 * nodes under the half, sets up their animation and returns the object needed later. Those results
 * end up in the gunslinger's fields and in the fields of Ctrl_GameDuel for that side. Creation
 * order matters, because siblings made later are drawn over earlier ones.
 */
#include "games/duel/duel_half.hpp"

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/duel/ctrl_duelo_cruces.hpp"
#include "games/duel/ctrl_duelo_mareado.hpp"
#include "games/duel/ctrl_duelo_tirador.hpp"
#include "games/duel/ctrl_game_duel.hpp"
#include "games/duel/duel_art.hpp"
#include "games/duel/duel_clips.hpp"
#include "games/duel/duel_look.hpp"
#include "games/sumo/ctrl_marcador_sumo.hpp"
#include "match/top_side.hpp"

namespace duo::duel {

namespace {

using engine::GameObject;
using engine::Transform;
using glm::vec2;
using namespace look;

// In Solo the top half's texts turn back upright for the human, inside the turned half.
void LegibleParaElHumano(GameObject& object, bool arriba) {
    // The half is already turned by 180 degrees, so a second half turn brings the text back to 0.
    // Against a human nothing happens here and the text keeps the half's 180.
    if (arriba && SoloMatch()) ui::FaceTop(object);
}

// A picture that is shown still most of the time: copied from one texture of its sprite while it stands
// upright on the screen, which a software screen does far quicker than drawing its shapes (see RawImage).
engine::RawImage& Copia(Transform& parent, const std::string& name, vec2 at, vec2 size, engine::SpriteRef sprite) {
    auto& copia = ui::MakeNode(parent, name, at).AddComponent<engine::RawImage>();
    copia.size = size;
    copia.texture = std::move(sprite);
    copia.raycastTarget = false;
    return copia;
}

// The muzzle flash, its smoke, and the bullet's streak as far as the centre line.
GameObject& Fogonazo(Transform& brazo) {
    // The arm's picture is centred at 100 and 230 tall, so it ends at 215; the flash sits 20
    // pixels beyond that tip.
    GameObject& efecto = ui::MakeNode(brazo, "Fogonazo", {0, 235});
    // A panel is placed by its centre, so half the length as y makes the streak start at the
    // muzzle: centre 210, height 420, from 0 to 420. It comes first to lie under the smoke and the
    // flash.
    engine::Image& estela =
        ui::MakePanel(efecto.transform(), "Estela", {0, kLargoEstela / 2}, {10, kLargoEstela}, kFogonazoCentro, 5);
    estela.raycastTarget = false;
    engine::Image& humo = ui::MakePicture(efecto.transform(), "Humo", {0, 0}, {110, 110}, HumoSprite());
    engine::Image& destello = ui::MakePicture(efecto.transform(), "Destello", {0, 0}, {200, 200}, FogonazoSprite());
    AnimarFogonazo(efecto, destello, humo, estela);
    return efecto;
}

GameObject& Polvo(Transform& tirador) {
    GameObject& efecto = ui::MakeNode(tirador, "Polvo", {-30, -60});
    // The clouds are collected so that AnimarPolvo can drive them together from the one effect
    // node.
    std::vector<engine::Image*> nubes;
    for (const vec2 at : {vec2(-130, -10), vec2(120, -30), vec2(-60, -90), vec2(70, 60)})
        nubes.push_back(&ui::MakePicture(efecto.transform(), "Nube", at, {120, 120}, PolvoSprite()));
    AnimarPolvo(efecto, nubes);
    return efecto;
}

// Hangs from the body at the head's position, so it follows the body's movements. The two spirals
// are 70 wide with centres 68 apart, so they sit side by side with hardly any overlap.
GameObject& Mareo(Transform& cuerpo, vec2 cabeza) {
    GameObject& mareo = ui::MakeNode(cuerpo, "Mareado", cabeza);
    auto& giro = mareo.AddComponent<Ctrl_DueloMareado>();
    giro.imgEstrellas =
        ui::MakePicture(mareo.transform(), "Estrellas", {0, 0}, {240, 240}, EstrellasSprite()).gameObject();
    giro.imgEspiral1 = ui::MakePicture(mareo.transform(), "Espiral1", {-34, 6}, {70, 70}, EspiralSprite()).gameObject();
    giro.imgEspiral2 = ui::MakePicture(mareo.transform(), "Espiral2", {34, 6}, {70, 70}, EspiralSprite()).gameObject();
    mareo.SetActive(false);
    return mareo;
}

// Parts are made back to front: shadow, arm, other hand, poncho over both, head, hat, dizzy stars,
// and dust over the whole figure. The shadow and the dust hang from the outer node, not from
// Cuerpo, so moving the body does not drag them along.
Ctrl_DueloTirador& Tirador(Transform& mitad, Ctrl_GameDuel& game, int numJugador, const Colores& colores) {
    GameObject& objeto = ui::MakeNode(mitad, "Tirador", kPosTirador);
    Transform& t = objeto.transform();
    Copia(t, "Sombra", {0, -18}, {350, 175}, SombraSprite());
    GameObject& cuerpo = ui::MakeNode(t, "Cuerpo", {0, 0});
    Transform& c = cuerpo.transform();
    // An empty node at the joint, with the picture 100 higher inside it: turning the node swings
    // the arm about the joint and carries the flash with it. Mano works the same way.
    GameObject& brazo = ui::MakeNode(c, "Brazo", {118, 6});
    ui::MakePicture(brazo.transform(), "Imagen", {0, 100}, {90, 230}, BrazoSprite(colores));
    GameObject& fogonazo = Fogonazo(brazo.transform());
    GameObject& mano = ui::MakeNode(c, "Mano", {-128, 4});
    ui::MakePicture(mano.transform(), "Imagen", {0, -30}, {62, 124}, ManoSprite(colores));
    Copia(c, "Poncho", {0, 0}, {310, 155}, PonchoSprite(colores));
    // Head, hat and dizzy stars share this point; moving only one of them would pull them apart.
    const vec2 cabeza{0, 14};
    Copia(c, "Cabeza", cabeza, {120, 120}, CabezaSprite());
    GameObject& sombrero = ui::MakeNode(c, "Sombrero", cabeza);
    Copia(sombrero.transform(), "Imagen", {0, 0}, {235, 235}, SombreroSprite(colores));
    GameObject& mareo = Mareo(c, cabeza);
    GameObject& polvo = Polvo(t);

    // Only what this helper knows is set here. The centre marker, the foul bulbs and the hit badge
    // are filled in by ConstruirMitad, which has them.
    auto& tirador = objeto.AddComponent<Ctrl_DueloTirador>();
    tirador.numJugador = numJugador;
    tirador.ctrlDuel = game;
    tirador.goParticulasDisparo = fogonazo;
    tirador.goMareado = mareo;
    tirador.partPolvo = polvo;
    tirador.anim = AnimarTirador(objeto, {cuerpo, brazo, mano, sombrero});
    return tirador;
}

// The word display: the same board, letters and pop for every word, signal or decoy.
engine::Text& Cartel(Transform& mitad, const std::string& name, bool arriba) {
    GameObject& cartel = ui::MakeNode(mitad, name, kPosCartel);
    LegibleParaElHumano(cartel, arriba);
    Copia(cartel.transform(), "Tabla", {0, 0}, kTamCartel, CartelSprite());
    // The text must stay a direct child of the board: the caller gets only the text and reaches
    // the board through its parent.
    engine::Text& palabra =
        ui::MakeText(cartel.transform(), "Texto" + name, {0, 4}, kTamTextoCartel, "", kTamLetra, kLetra, true);
    palabra.outlineWidth = 8;
    palabra.outlineColor = kContornoLetra;
    AnimarAparicion(cartel, 0.6f, false);
    cartel.SetActive(false);
    return palabra;
}

GameObject& Falta(Transform& mitad, bool arriba) {
    GameObject& falta = ui::MakeNode(mitad, arriba ? "FaltaArriba" : "FaltaAbajo", kPosCartel);
    LegibleParaElHumano(falta, arriba);
    // The tilt has a node of its own because setting the angles replaces them; on the outer node,
    // -5 would wipe out the turn that makes the sign legible in Solo.
    GameObject& sello = ui::MakeNode(falta.transform(), "Sello", {0, 0});
    sello.transform().SetLocalEulerAngles({0, 0, -5});
    ui::MakePicture(sello.transform(), "Tabla", {0, 0}, kTamFalta, FaltaSprite());
    engine::Text& texto = ui::MakeLabel(sello.transform(), "Texto", {120, 0}, {560, 220}, "duel_falta", 160,
                                        engine::Color::White(), true);
    texto.outlineWidth = 6;
    texto.outlineColor = kFaltaBorde;
    AnimarAparicion(falta, 1.8f, true);
    falta.SetActive(false);
    return falta;
}

GameObject& Insignia(Transform& mitad, Ctrl_GameDuel& game, Side lado, const Colores& colores, bool arriba) {
    GameObject& insignia = ui::MakeNode(mitad, "Aciertos", kPosInsignia);
    LegibleParaElHumano(insignia, arriba);
    Copia(insignia.transform(), "Estrella", {0, 0}, vec2(kTamInsignia), InsigniaSprite(colores));
    // The names differ by side so that a search by name finds the right count. Unlike the word
    // board and the foul sign, the badge stays active from the start, showing 0.
    engine::Text& cuenta = ui::MakeText(insignia.transform(), arriba ? "AciertosArriba" : "AciertosAbajo", {0, 2},
                                        {90, 90}, "0", 84, kLetra, true);
    game.MostrarPuntos(lado, cuenta);
    AnimarAparicion(insignia, 1.5f, true);
    return insignia;
}

Ctrl_MarcadorSumo& Bombillas(Transform& mitad, int numBombillas) {
    EstiloMarcador estilo;
    estilo.diametro = 84;
    estilo.separacion = 26;
    estilo.colorLose = kBombillaFalta;
    estilo.colorInicio = kBombillaApagada;
    Ctrl_MarcadorSumo& marcador = MakeMarcadorSumo(mitad, "Faltas", kPosBombillas, numBombillas, estilo);
    auto& cruces = marcador.gameObject().AddComponent<Ctrl_DueloCruces>();
    cruces.marcador = marcador;
    // Crosses are added in the order of the bulbs, so index i means the same foul in both lists.
    // Each starts hidden, since no foul has been made yet.
    for (const auto& bombilla : marcador.lBombillas) {
        engine::Image& cruz = ui::MakePicture(bombilla->transform(), "Cruz", {0, 0}, {60, 60}, CruzSprite());
        cruz.gameObject().SetActive(false);
        cruces.lCruces.emplace_back(cruz.gameObject());
    }
    return marcador;
}

engine::Animator& Radio(Transform& mitad) {
    GameObject& radio = ui::MakeNode(mitad, "Radio", kPosRadio);
    engine::Image& ondas = ui::MakePicture(radio.transform(), "Ondas", {150, 20}, {110, 110}, OndasSprite());
    engine::RawImage& caja = Copia(radio.transform(), "Caja", {0, 0}, {160, 128}, RadioSprite());
    return AnimarRadio(radio, caja.gameObject(), ondas);
}

}  // namespace

// Any numJugador other than 1 gives the bottom half. The canvas is 1080 by 1920, so each half is
// 960 tall and their centres lie at 480 and 1440, both at x 540.
Ctrl_DueloTirador& ConstruirMitad(engine::Transform& hud, Ctrl_GameDuel& game, int numJugador, GameObject& imgCentro) {
    const bool arriba = numJugador == 1;
    const Colores& colores = arriba ? kArriba : kAbajo;
    const Side lado = arriba ? Side::Top : Side::Bottom;
    GameObject& mitad = ui::MakeNode(hud, arriba ? "MitadArriba" : "MitadAbajo", {540, arriba ? 1440.0f : 480.0f});
    // After this turn, local up points to the centre line in both halves: the word board at y 220
    // lands at 480 + 220 = 700 below and at 1440 - 220 = 1220 above, each 260 from the line at
    // 960.
    if (arriba) ui::FaceTop(mitad);
    Transform& m = mitad.transform();

    engine::Animator& radio = Radio(m);
    Ctrl_MarcadorSumo& marcador = Bombillas(m, 2);
    GameObject& insignia = Insignia(m, game, lado, colores, arriba);
    // Back to front: the word board, the gunslinger (its flash over the board), the foul sign over all.
    engine::Text& palabra = Cartel(m, arriba ? "PalabraArriba" : "PalabraAbajo", arriba);
    Ctrl_DueloTirador& tirador = Tirador(m, game, numJugador, colores);
    tirador.imgCentro = imgCentro;
    tirador.marcador = marcador;
    tirador.animAciertos = insignia;
    GameObject& falta = Falta(m, arriba);

    (arriba ? game.tirador1 : game.tirador2) = tirador;
    (arriba ? game.txtP1 : game.txtP2) = palabra;
    (arriba ? game.animTxt1 : game.animTxt2) = palabra.transform().parent()->gameObject();
    (arriba ? game.goFalta1 : game.goFalta2) = falta;
    (arriba ? game.radioAnim1 : game.radioAnim2) = radio;
    return tirador;
}

}  // namespace duo::duel
