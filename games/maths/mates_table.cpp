#include "games/maths/mates_table.hpp"

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/text.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "games/maths/ctrl_game_mates.hpp"
#include "games/maths/mates_art.hpp"
#include "games/maths/mates_look.hpp"
#include "match/top_side.hpp"

namespace duo {

using namespace mates;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using glm::vec2;
using glm::vec3;

namespace {

// Where one side's parts go: `d` from the centre line towards the side's player, `x` to that player's
// right.
struct Lado {
    int iJugador;  // 1: the bottom side, 2: the top side
    bool girado;   // the top side against a human, turned to face the top edge
    std::string nombre;
    Color color;

    std::size_t indice() const { return static_cast<std::size_t>(iJugador - 1); }
    vec2 En(float x, float d) const {
        if (iJugador == 1) return {540 + x, look::kCentroY - d};
        return girado ? vec2{540 - x, look::kCentroY + d} : vec2{540 + x, look::kCentroY + d};
    }
    void Orientar(GameObject& object, SoloView inSolo = SoloView::Upright) const {
        if (iJugador == 2) TopSide(object, inSolo);
    }
};

engine::Image& Panel(Transform& parent, const std::string& name, vec2 at, vec2 size, Color color, float corner) {
    engine::Image& panel = ui::MakePanel(parent, name, at, size, color, corner);
    panel.raycastTarget = false;
    return panel;
}

// Pops in each time its object is shown: from `desde` of its size to a little more than full and back.
void Pop(GameObject& object, float seconds, float desde) {
    auto clip = std::make_shared<engine::AnimationClip>("pop", seconds);
    clip->LocalScale(object, {{0, vec3(desde)}, {0.6f * seconds, vec3(1.12f)}, {seconds, vec3(1)}},
                     engine::Interpolation::Smooth);
    object.AddComponent<engine::Animator>().AddState("Pop", clip);
}

// Pops in, then shakes its head: a point lost.
void Sacudir(GameObject& object) {
    auto clip = std::make_shared<engine::AnimationClip>("sacudir", 0.6f);
    clip->LocalScale(object, {{0, vec3(0.3f)}, {0.15f, vec3(1.15f)}, {0.25f, vec3(1)}}, engine::Interpolation::Smooth);
    clip->LocalEuler(object, {{0.2f, vec3(0)},
                              {0.28f, vec3(0, 0, 16)},
                              {0.36f, vec3(0, 0, -16)},
                              {0.44f, vec3(0, 0, 10)},
                              {0.52f, vec3(0, 0, -6)},
                              {0.6f, vec3(0)}});
    object.AddComponent<engine::Animator>().AddState("Sacudir", clip);
}

// A flash of the side's colour over its half of the table, fading out: the point is theirs.
void Destello(Transform& hud, const Lado& lado, Ctrl_GameMates& game) {
    engine::Image& flash = Panel(hud, "Destello" + lado.nombre, {540, lado.iJugador == 1 ? 480.0f : 1440.0f},
                                 {1080, look::kCentroY}, lado.color, 0);
    engine::Ref<engine::Image> ref(flash);
    auto clip = std::make_shared<engine::AnimationClip>("destello", 0.7f);
    clip->Float({{0, 0.5f}, {0.7f, 0}}, [ref, color = lado.color](const float& alpha) {
        if (ref) ref->color = color.WithAlpha(alpha);
    });
    clip->Active(flash.gameObject(), {{0, true}, {0.7f, false}});
    flash.gameObject().AddComponent<engine::Animator>().AddState("Destello", clip);
    flash.gameObject().SetActive(false);
    game.lDestellos[lado.indice()] = flash.gameObject();
}

// The statement comes in large and settles each time it is shown; "ocultar" shrinks and fades it.
engine::Animator& AnimarEjercicio(engine::Text& text) {
    GameObject& object = text.gameObject();
    engine::Ref<engine::Text> ref(text);
    const auto tiza = [ref](const float& alpha) {
        if (ref) ref->color = look::kTiza.WithAlpha(alpha);
    };
    auto aparecer = std::make_shared<engine::AnimationClip>("aparecer", 0.3f);
    aparecer->LocalScale(object, {{0, vec3(0.6f)}, {0.18f, vec3(1.08f)}, {0.3f, vec3(1)}},
                         engine::Interpolation::Smooth);
    aparecer->Float({{0, 0}, {0.12f, 1}}, tiza);
    auto ocultar = std::make_shared<engine::AnimationClip>("ocultar", 0.3f);
    ocultar->LocalScale(object, {{0, vec3(1)}, {0.3f, vec3(0.8f)}}, engine::Interpolation::Smooth);
    ocultar->Float({{0, 1}, {0.3f, 0}}, tiza);
    auto& animator = object.AddComponent<engine::Animator>();
    animator.AddParameter("ocultar", engine::ParameterType::Trigger);
    animator.AddState("Aparecer", aparecer).AddState("Oculto", ocultar);
    animator.AddAnyStateTransition("Oculto", {{"ocultar"}});
    return animator;
}

// The table never changes: one opaque texture of it, copied each frame, costs far less than its shapes.
void Fondo(Transform& hud) {
    auto& fondo = ui::MakeNode(hud, "Fondo", {540, look::kCentroY}).AddComponent<engine::RawImage>();
    fondo.size = {1080, 2 * look::kCentroY};
    fondo.texture = FondoSprite();
    fondo.raycastTarget = false;
}

// The side's points as a number and a row of pips, with the markers of a point won and lost beside them.
void Marcador(Transform& hud, const Lado& lado, Ctrl_GameMates& game) {
    GameObject& tira = ui::MakeNode(hud, "Marcador" + lado.nombre, lado.En(0, look::kDistMarcador));
    lado.Orientar(tira);
    Transform& t = tira.transform();
    engine::Text& puntos = ui::MakeText(t, "Puntos" + lado.nombre, {-330, 0}, {150, 130}, "0", 110, lado.color, true);
    (lado.iJugador == 1 ? game.txtPuntosRojos : game.txtPuntosAzules) = puntos;
    const float paso = 80;
    for (int i = 0; i < game.numPuntos; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(game.numPuntos - 1) / 2) * paso;
        engine::Image& ficha = Panel(t, "Ficha" + std::to_string(i), {x, 0}, {58, 58}, look::kFichaVacia, 29);
        game.lFichas[lado.indice()].push_back(ficha);
    }
    GameObject& acierto = ui::MakeNode(t, "Acierto" + lado.nombre, {310, 0});
    ui::MakePicture(acierto.transform(), "Estrella", {0, 0}, {170, 170}, EstrellaSprite());
    ui::MakeText(acierto.transform(), "Mas1", {0, -6}, {110, 70}, "+1", 54, look::kTintaOscura, true);
    Pop(acierto, 0.35f, 0.3f);
    game.lAciertos[lado.indice()] = acierto;
    GameObject& fallo = ui::MakeNode(t, "Fallo" + lado.nombre, {310, 0});
    ui::MakePicture(fallo.transform(), "Cruz", {0, 0}, {120, 120}, FalsoSprite());
    Sacudir(fallo);
    game.lFallos[lado.indice()] = fallo;
}

void Pizarra(Transform& hud, const Lado& lado, Ctrl_GameMates& game) {
    // Copied from a texture of its picture while upright, as it is but for the top board of two players.
    auto& pizarra =
        ui::MakeNode(hud, "Pizarra" + lado.nombre, lado.En(0, look::kDistPizarra)).AddComponent<engine::RawImage>();
    pizarra.size = look::kTamPizarra;
    pizarra.texture = PizarraSprite(EstadoPizarra::Neutral);
    pizarra.raycastTarget = false;
    lado.Orientar(pizarra.gameObject());
    engine::Text& texto = ui::MakeText(pizarra.transform(), "Ejercicio" + lado.nombre, {0, 4}, {880, 400}, "",
                                       look::kFuenteEjercicio, look::kTiza, true);
    texto.wrap = false;  // a statement keeps its lines; a long one shrinks instead
    texto.minFontSize = 60;
    texto.lineSpacing = 0.92f;
    game.lImgsPizarra[lado.indice()] = pizarra;
    game.lTxtEjercicio[lado.indice()] = texto;
    game.lAnimEjercicio[lado.indice()] = AnimarEjercicio(texto);
}

// The tick and the label of a button, or of its lit copy.
void CaraBoton(Transform& boton) {
    ui::MakePicture(boton, "Marca", {-300, 0}, {150, 150}, MarcaBotonSprite());
    ui::MakeLabel(boton, "Label", {70, 0}, {560, 170}, "mates_verdad", 96, palette::kInk, true);
}

// The side's button, and its lit copy that shows who pressed (also the computer's press, in Solo).
void Boton(Transform& hud, const Lado& lado, Ctrl_GameMates& game) {
    const vec2 at = lado.En(0, look::kDistBoton);
    ui::ButtonParts parts =
        ui::MakeButton(hud, lado.iJugador == 1 ? "BtnTrueBottom" : "BtnTrueTop", at, look::kTamBoton, lado.color, "");
    parts.image.cornerRadius = look::kEsquinaBoton;
    parts.button.disabledColor = Color::White();  // the button's group dims all of it instead
    parts.object.AddComponent<engine::CanvasGroup>();
    CaraBoton(parts.object.transform());
    engine::Ref<Ctrl_GameMates> ref(game);
    parts.button.onPress.push_back([ref, i = lado.iJugador] {
        if (ref) ref->ClickEjercicio(i);
    });
    lado.Orientar(parts.object, SoloView::Hidden);
    (lado.iJugador == 1 ? game.botP1 : game.botP2) = parts.button;

    GameObject& pulsado = ui::MakeNode(hud, "Pulsado" + lado.nombre, at);
    lado.Orientar(pulsado);
    Transform& p = pulsado.transform();
    Panel(p, "Halo", {0, 0}, look::kTamBoton + vec2(56), Color::Lerp(lado.color, Color::White(), 0.4f).WithAlpha(0.4f),
          look::kEsquinaBoton + 28);
    Panel(p, "Cara", {0, 0}, look::kTamBoton, Color::Lerp(lado.color, Color::White(), 0.18f), look::kEsquinaBoton);
    CaraBoton(p);
    Pop(pulsado, 0.25f, 0.85f);
    game.lPulsados[lado.indice()] = pulsado;
}

// A verdict on both boards: its sign and its word, popping in.
GameObject& Veredicto(Transform& hud, const std::string& name, const engine::SpriteRef& signo, const std::string& key,
                      Color color, const Lado (&lados)[2]) {
    GameObject& veredicto = ui::MakeNode(hud, name, {0, 0});
    for (const Lado& lado : lados) {
        GameObject& copia = ui::MakeNode(veredicto.transform(), name + lado.nombre, lado.En(0, look::kDistPizarra));
        lado.Orientar(copia);
        ui::MakePicture(copia.transform(), "Signo", {0, 62}, {230, 230}, signo);
        engine::Text& texto = ui::MakeLabel(copia.transform(), "Texto", {0, -138}, {820, 120}, key, 96, color, true);
        texto.outlineWidth = 6;
        texto.outlineColor = look::kPizarraSombra;
        Pop(copia, 0.35f, 0.4f);
    }
    veredicto.SetActive(false);
    return veredicto;
}

// In Solo, the computer's seat where the top button would be: a quiet pill with "CPU" on it, which its
// lit marker covers when it presses.
void AsientoCpu(Transform& hud, const Lado& lado) {
    const vec2 at = lado.En(0, look::kDistBoton);
    Panel(hud, "AsientoCPU", at, look::kTamBoton, lado.color.WithAlpha(0.22f), look::kEsquinaBoton);
    MakeCpuMarker(hud, at, 90);
}

void BarraTiempo(Transform& hud, Ctrl_GameMates& game) {
    const vec2 at{540, look::kCentroY};
    const float alto = look::kAltoTiempo;
    Panel(hud, "PistaTiempo", at, {look::kAnchoTiempo + 24, alto + 20}, look::kPista, (alto + 20) / 2);
    engine::Image& barra = Panel(hud, "Tiempo", at, {look::kAnchoTiempo, alto}, look::kTiempoLleno, alto / 2);
    barra.gameObject().SetActive(false);
    game.imgTiempo = barra;
    game.anchoTiempo = look::kAnchoTiempo;
}

}  // namespace

void BuildMatesTable(Transform& hud, Ctrl_GameMates& game) {
    const bool girado = !SoloMatch();
    const Lado lados[2] = {{1, girado, "Abajo", palette::kBottom}, {2, girado, "Arriba", palette::kTop}};
    Fondo(hud);
    for (const Lado& lado : lados) Destello(hud, lado, game);
    if (!girado) AsientoCpu(hud, lados[1]);
    for (const Lado& lado : lados) {
        Marcador(hud, lado, game);
        Pizarra(hud, lado, game);
        Boton(hud, lado, game);
    }
    game.goAcierto = Veredicto(hud, "Verdadero", VerdaderoSprite(), "mates_correcto", look::kVerdadero, lados);
    game.goFallo = Veredicto(hud, "Falso", FalsoSprite(), "mates_incorrecto", look::kFalso, lados);
    BarraTiempo(hud, game);
    for (int i = 0; i < 4; ++i)
        game.lSprites[static_cast<std::size_t>(i)] = PizarraSprite(static_cast<EstadoPizarra>(i));
    game.colorFichaVacia = look::kFichaVacia;
}

}  // namespace duo
