/*
 * Builds the Ping-pong match scene in code and offers it through a record that carries the
 * builder, the icon painter and the text keys. The builder gets the match controller from
 * StartMatchScene, then its helpers hang the table, notices, paddles, balls and stroke effect
 * under one table node and store references to them in the controller. Positions there are
 * relative to the table's centre, so the two ends differ by the sign of y. The buttons come last
 * because their handlers hold the paddles: a press goes from the button to ClickLado of its
 * paddle.
 */
#include "games/pingpong/pingpong_scene.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/icon_painting.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "games/pingpong/ctrl_game_ping_pong.hpp"
#include "games/pingpong/ctrl_pala_ping_pong.hpp"
#include "games/pingpong/ctrl_pelota_ping_pong.hpp"
#include "games/pingpong/pingpong_art.hpp"
#include "games/pingpong/pingpong_clips.hpp"
#include "games/pingpong/pingpong_layout.hpp"
#include "games/pingpong/pingpong_sounds.hpp"
#include "match/match_scene.hpp"
#include "match/top_side.hpp"

namespace duo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using glm::vec2;
using namespace pingpong;

// Quick enough to reach either stand before the swing's hitting moment (420 px in under 0.1 s).
constexpr float kVelPala = 5000;
constexpr int kNumChispas = 6;

void Mesa(Transform& mesa) {
    ui::MakePicture(mesa, "Superficie", {0, 0}, kTamMesa, MesaSprite());
    // The net is 60 px wider than the table and centred on it, so it sticks out 30 px at each
    // side.
    ui::MakePicture(mesa, "Red", {0, 0}, {kTamMesa.x + 60, 30}, RedSprite());
}

// Player 1 gets the top end, at +kFondoPala; any other number gets the bottom one.
Ctrl_PalaPingPong& Pala(Transform& mesa, Ctrl_GamePingPong& game, int iJugador, Color color) {
    const bool arriba = iJugador == 1;
    const float y = arriba ? kFondoPala : -kFondoPala;
    const std::string lado = arriba ? "Arriba" : "Abajo";
    // The stands hang from the table and not from the paddle, so neither the paddle's moves nor
    // its turn towards the top player shifts them. "Izq" is the screen's left for both players.
    GameObject& izq = ui::MakeNode(mesa, "PosIzq" + lado, {-kLadoX, y});
    GameObject& der = ui::MakeNode(mesa, "PosDer" + lado, {kLadoX, y});

    GameObject& objeto = ui::MakeNode(mesa, "Pala" + lado, {0, y});
    if (arriba) ui::FaceTop(objeto);
    // A node of its own lets the swing be animated apart from the paddle's move between its
    // stands.
    GameObject& swing = ui::MakeNode(objeto.transform(), "Swing", {0, 0});
    // The handle's end at the hand, the blade's centre kAlcanceRaqueta ahead.
    ui::MakePicture(swing.transform(), "Raqueta", {0, kAlcanceRaqueta - 0.12f * kTamRaqueta}, vec2(kTamRaqueta),
                    RaquetaSprite(color));

    auto& pala = objeto.AddComponent<Ctrl_PalaPingPong>();
    pala.iJugador = iJugador;
    pala.game = game;
    pala.vPosIzq = izq;
    pala.vPosDer = der;
    pala.vMov = kVelPala;
    pala.audioDash = SonidoDash();
    AnimarPala(pala, swing);
    return pala;
}

// Makes one ball object for each place. The object stays at its place while the picture inside it
// flies, so the object of the destination also marks where the ball will land.
void Pelotas(Transform& mesa, Ctrl_GamePingPong& game) {
    for (int k = 0; k < kNumPosPelota; ++k) {
        // The loop index doubles as the enum value, so posPelota has to stay numbered from 0
        // without gaps, in the order of kPuntoPelota.
        const auto pos = static_cast<posPelota>(k);
        const vec2 aqui = kPuntoPelota[static_cast<std::size_t>(k)];
        // The shadow is a sibling of the ball object, not its child, so switching the ball off
        // does not hide it by itself.
        engine::Image& sombra =
            ui::MakePicture(mesa, "Sombra" + std::to_string(k), aqui, vec2(kTamPelota), SombraSprite());
        sombra.gameObject().SetActive(false);  // shown by its ball object
        GameObject& objeto = ui::MakeNode(mesa, "Pelota" + std::to_string(k), aqui);
        engine::Image& bola = ui::MakePicture(objeto.transform(), "Bola", {0, 0}, vec2(kTamPelota), PelotaSprite());

        auto& pelota = objeto.AddComponent<Ctrl_PelotaPingPong>();
        pelota.posicion = pos;
        pelota.game = game;
        pelota.imgBola = bola;
        pelota.imgSombra = sombra;
        // A flight is given as the offset from this place to the landing place. For k = 0 the
        // cross-court one leads to place 3, so it is point 3 minus point 0; the straight one leads
        // to place 2.
        const auto hacia = [&](bool cruzada) {
            return kPuntoPelota[static_cast<std::size_t>(Indice(Destino(pos, cruzada)))] - aqui;
        };
        AnimarPelota(pelota, hacia(true), hacia(false));
        // The slot has to match the place's index, because a ball is looked up by Indice of its
        // place.
        game.lPelotas[static_cast<std::size_t>(k)] = objeto;
        objeto.SetActive(false);
    }
}

GameObject& EfectoGolpe(Transform& mesa) {
    GameObject& efecto = ui::MakeNode(mesa, "ParticulaGolpe", {0, 0});
    engine::Image& anillo = ui::MakePicture(efecto.transform(), "Anillo", {0, 0}, {150, 150}, AnilloSprite());
    // These pointers are borrowed from the scene's pictures; the vector itself lasts no longer
    // than this call.
    std::vector<engine::Image*> chispas;
    for (int i = 0; i < kNumChispas; ++i)
        chispas.push_back(&ui::MakePicture(efecto.transform(), "Chispa", {0, 0}, {24, 24}, ChispaSprite()));
    AnimarEfectoGolpe(efecto, anillo, chispas);
    efecto.SetActive(false);
    return efecto;
}

GameObject& AvisoSaque(Transform& mesa, bool arriba, Color color) {
    GameObject& aviso =
        ui::MakeNode(mesa, arriba ? "AvisoSaqueArriba" : "AvisoSaqueAbajo", {0, arriba ? 330.0f : -330.0f});
    if (arriba) ui::FaceTop(aviso);
    // The notice lies over the table, so its panel is kept from catching touches.
    ui::MakePanel(aviso.transform(), "Fondo", {0, 0}, {460, 92}, color.WithAlpha(0.92f), 46).raycastTarget = false;
    ui::MakeLabel(aviso.transform(), "Texto", {0, 0}, {420, 76}, "pingpong_tu_saque", 48, palette::kInk, true);
    aviso.SetActive(false);
    return aviso;
}

// A side button with its chevron; `haciaIzquierda` as the button's player sees it.
engine::Button& Boton(Transform& parent, const std::string& name, vec2 at, Color color, bool haciaIzquierda) {
    ui::ButtonParts parts = ui::MakeButton(parent, name, at, kTamBoton, color, "");
    engine::Image& flecha = ui::MakePicture(parts.object.transform(), "Flecha", {0, 0}, {150, 150}, FlechaSprite());
    // The chevron points left as drawn, so a half turn makes the right-hand one.
    if (!haciaIzquierda) flecha.transform().SetLocalEulerAngles({0, 0, 180});
    return parts.button;
}

// Each player's two buttons in their strip, as that player sees them: left and right of the score.
void Mandos(Transform& hud, Ctrl_GamePingPong& game, Ctrl_PalaPingPong& arriba, Ctrl_PalaPingPong& abajo) {
    // The screen is 1920 high, so the top strip mirrors the bottom one.
    const float yAbajo = kBotonY, yArriba = 1920 - kBotonY;
    // The handler keeps a checked reference to the paddle, so a press that arrives after the
    // paddle is gone does nothing.
    const auto lado = [](Ctrl_PalaPingPong& pala, bool esIzq) {
        return [ref = engine::Ref<Ctrl_PalaPingPong>(pala), esIzq] {
            if (ref) ref->ClickLado(esIzq);
        };
    };
    for (const bool top : {false, true}) {
        GameObject& botones =
            ui::MakeNode(hud, top ? "BotonesTop" : "BotonesAbajo", {kCentroMesa.x, top ? yArriba : yAbajo});
        Ctrl_PalaPingPong& pala = top ? arriba : abajo;
        const Color color = top ? palette::kTop : palette::kBottom;
        const std::string quien = top ? "BtnTop" : "BtnBottom";
        // The top player's left is the screen's right: their strip is turned to face them.
        Boton(botones.transform(), quien + "Left", {-kBotonX, 0}, color, true).onPress.push_back(lado(pala, !top));
        // ClickLado speaks of the screen's sides. The bottom player's Right passes false, while
        // the top player's passes true, since their right hand is at the screen's left.
        Boton(botones.transform(), quien + "Right", {kBotonX, 0}, color, false).onPress.push_back(lado(pala, top));
        if (top) TopSide(botones, SoloView::Hidden);
    }
    MakeScorePair(hud, game, {.bottom = {kCentroMesa.x, yAbajo}, .top = {kCentroMesa.x, yArriba}, .size = {190, 200}});
    // Against the computer its strip has no buttons; a name tells whose points those are.
    MakeCpuMarker(hud, {kCentroMesa.x - kBotonX, yArriba}, 80);
}

void BuildPingPongScene(engine::Scene& scene) {
    auto [game, camera, root] = StartMatchScene<Ctrl_GamePingPong>(scene, {kFondo}, "Ctrl_GamePingPong");
    game.audio_golpePelota = SonidoGolpe();
    game.audio_botePelota = SonidoBote();

    // Each player's strip behind their end, in their colour.
    ui::MakePanel(root, "FranjaAbajo", {kCentroMesa.x, kAltoFranja / 2}, {1080, kAltoFranja},
                  palette::kBottom.WithAlpha(0.1f), 0)
        .raycastTarget = false;
    // The centre lies half the strip's height below the screen's top, so the strip ends exactly at
    // the edge.
    ui::MakePanel(root, "FranjaArriba", {kCentroMesa.x, 1920 - kAltoFranja / 2}, {1080, kAltoFranja},
                  palette::kTop.WithAlpha(0.1f), 0)
        .raycastTarget = false;

    Transform& mesa = ui::MakeNode(root, "Mesa", kCentroMesa).transform();
    Mesa(mesa);
    // The slot is the player's number minus one: 1 for the bottom, 0 for the top.
    game.txtSaque[1] = AvisoSaque(mesa, false, palette::kBottom);
    game.txtSaque[0] = AvisoSaque(mesa, true, palette::kTop);
    // Both paddles have to exist before Mandos binds the buttons to them.
    Ctrl_PalaPingPong& abajo = Pala(mesa, game, 2, palette::kBottom);
    Ctrl_PalaPingPong& arriba = Pala(mesa, game, 1, palette::kTop);
    game.palaAbajo = abajo;
    game.palaArriba = arriba;
    Pelotas(mesa, game);
    game.goParticulaGolpe = EfectoGolpe(mesa);

    Mandos(root, game, arriba, abajo);
}

// Painted from back to front: the blade's circle covers the upper end of the handle, so the order
// of the shapes matters.
void PintarIconoPingPong(engine::SpritePainter& p) {
    icon::Tile(p, engine::Color::Hex(0x2d6a4f));
    p.Rect({0.13f, -0.22f}, {0.09f, 0.22f}, engine::Color::Hex(0xdda15e), 0.03f);
    p.Circle({0.05f, 0.02f}, 0.22f, palette::kBottom);
    p.Circle({-0.22f, 0.24f}, 0.07f, icon::kWhite);
}

// A key added here belongs in kTextKeys of pingpong_text_keys.hpp too, as that is the list the
// shipped-texts test reads.
constexpr auto kTextos = std::to_array<std::string_view>({"pingpong_tu_saque"});

}  // namespace

const GameRecord& PingPongRecord() {
    // Built on the first call and kept, so callers share one record and the returned reference
    // stays valid.
    static const GameRecord record{.juego = Juego::PingPong,
                                   .escena = "Scenes/Pingpong",
                                   .construir = BuildPingPongScene,
                                   .titulo = "titulo_pingpong",
                                   .leccion = "tuto_pingpong",
                                   .pintarIcono = PintarIconoPingPong,
                                   .textos = kTextos};
    return record;
}

}  // namespace duo
