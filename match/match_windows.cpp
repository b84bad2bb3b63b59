/*
 * Builds the countdown, pause and end windows in code and joins them to the match controller.
 * InstantiateMatchWindows makes the canvas and the pause button, instantiates one prefab per
 * window, switches the three off and hands their components to the controller. Each builder adds
 * the window's component to the root, creates the nodes under it, stores in the component the
 * parts it will change, and connects buttons and clip events to its methods. Layout choices that
 * depend on the championship or on playing alone are made while building. Positions on the canvas
 * assume a 1080 wide view whose middle is at y 960.
 */
#include "match/match_windows.hpp"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "frame/game_manager.hpp"
#include "frame/ui_kit.hpp"
#include "audio/audio_manager.hpp"
#include "audio/sound_catalog.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "match/ctrl_cuenta_atras.hpp"
#include "match/ctrl_pausa.hpp"
#include "match/ctrl_progreso_torneo.hpp"
#include "match/ctrl_ventana_fin_juego.hpp"
#include "match/ctrl_win_lose.hpp"
#include "match/match_controller.hpp"
#include "match/result_figures.hpp"
#include "match/window_art.hpp"
#include "match/top_side.hpp"

namespace duo {
namespace {

using engine::Color;
using engine::GameObject;
using glm::vec2;
using glm::vec3;

// Drawn around the centre in fractions of the sprite: a disc of radius 0.5 with two bars at equal
// distances from the middle.
engine::SpriteRef PauseIcon() {
    return engine::MakeSprite("pause_icon", 1, [](engine::SpritePainter& p) {
        p.Circle({0, 0}, 0.5f, palette::kPanel.WithAlpha(0.85f));
        p.Rect({-0.12f, 0}, {0.12f, 0.42f}, palette::kInk, 0.04f);
        p.Rect({0.12f, 0}, {0.12f, 0.42f}, palette::kInk, 0.04f);
    });
}

// The countdown: 3, 2, 1 and "go", shown to both players (the top copy only against another human).
void BuildCountdown(GameObject& root) {
    // One clip drives the whole countdown: its events change the text, play the sounds and, at its
    // end, tell Ctrl_CuentaAtras that it is over.
    auto& countdown = root.AddComponent<Ctrl_CuentaAtras>();
    countdown.audioTick = SoundCatalog::CountdownTick();
    engine::Transform& t = root.transform();
    engine::Text& bottom = ui::MakeText(t, "NumeroAbajo", {540, 700}, {700, 320}, "3", 260, palette::kInk, true);
    engine::Text& top = ui::MakeText(t, "NumeroArriba", {540, 1220}, {700, 320}, "3", 260, palette::kInk, true);
    bottom.outlineWidth = top.outlineWidth = 6;
    bottom.outlineColor = top.outlineColor = palette::kBackground;

    // The clip's closures outlive this function, so they hold Refs by value; each label is checked
    // before its text is set.
    engine::Ref<engine::Text> labels[2] = {bottom, top};
    engine::Ref<Ctrl_CuentaAtras> ref(countdown);
    // Makes the event that writes one text into both labels. "go" is only a marker: its
    // translation is looked up when the event fires, not when the clip is built.
    const auto show = [labels](std::string text) {
        return [labels, text] {
            for (const auto& label : labels)
                if (label) label->text = text == "go" ? GameManager::Instance->GetTraduccion("cuenta_ya") : text;
        };
    };
    auto clip = std::make_shared<engine::AnimationClip>("cuenta_atras", 2.4f);
    // Steps of 0.7 s: i = 0 shows 3 at 0 s, i = 1 shows 2 at 0.7 s and i = 2 shows 1 at 1.4 s,
    // each with a tick.
    for (int i = 0; i < 3; ++i) {
        const float at = 0.7f * static_cast<float>(i);
        clip->Event(at, show(std::to_string(3 - i)));
        clip->Event(at, [ref] { ref->SonidoTick(); });
    }
    // The fourth step, at 3 x 0.7 = 2.1 s, has its own sound and no tick.
    clip->Event(2.1f, show("go"));
    clip->Event(2.1f, [] {
        if (AudioManager::Instance) AudioManager::Instance->PlaySound(SoundCatalog::CountdownGo(), 1, true);
    });
    // The end comes 0.3 s after "go" and coincides with the clip's length; an event placed later
    // would lie outside the clip.
    clip->Event(2.4f, [ref] { ref->CuentaAtrasTerminada(); });
    std::vector<engine::Key<vec3>> pops;
    // Four pops, one for each number and one for "go". Each label is at 1.5 times its size when
    // its text changes and back to 1 a quarter of a second later; the last key, at 2.35 s, still
    // fits in the 2.4 s clip.
    for (int i = 0; i < 4; ++i) {
        const float at = 0.7f * static_cast<float>(i);
        pops.push_back({at, {1.5f, 1.5f, 1}});
        pops.push_back({at + 0.25f, {1, 1, 1}});
    }
    for (GameObject* label : {&bottom.gameObject(), &top.gameObject()}) clip->LocalScale(*label, pops);
    root.AddComponent<engine::Animator>().AddState("Cuenta", clip);
    TopSide(top.gameObject(), SoloView::Hidden);
}

void BuildPauseWindow(GameObject& root) {
    auto& pause = root.AddComponent<Ctrl_Pausa>();
    engine::Ref<Ctrl_Pausa> ref(pause);
    engine::Transform& t = root.transform();
    ui::MakeBackdrop(t);
    // Children of the box are placed from its centre. It reaches 540 up and down, so BtnMenu, at
    // -330 and 150 high, ends at -405 and leaves a margin of 135 below.
    engine::Transform& box = ui::MakePanel(t, "Panel", {540, 960}, {860, 1080}, palette::kPanel, 56).transform();
    ui::MakeLabel(box, "Title", {0, 410}, {760, 110}, "pausa_titulo", 78, palette::kInk, true);
    // Each listener captures a Ref to the component by value, as it is called long after this
    // builder has returned.
    ui::MakeButton(box, "BtnResume", {0, 220}, {640, 160}, palette::kGood, "pausa_continuar", 58)
        .button.AddListener([ref] { ref->ClickPausa(); });
    ui::MakeButton(box, "BtnRestart", {0, 30}, {640, 150}, palette::kTop, "pausa_reiniciar", 54)
        .button.AddListener([ref] { ref->CLickRestart(); });
    ui::MakeButton(box, "BtnHowToPlay", {0, -150}, {640, 150}, palette::kNeutral, "pausa_como_jugar", 54)
        .button.AddListener([ref] { ref->ClickHowToPlay(); });
    ui::MakeButton(box, "BtnMenu", {0, -330}, {640, 150}, palette::kBottom, "pausa_menu", 54)
        .button.AddListener([ref] { ref->ClickMenu(); });
}

// "a : b" as two labels, so each half sees its own points first.
void ScoreLine(engine::Transform& parent, vec2 at, engine::Ref<engine::Text>& own, engine::Ref<engine::Text>& other) {
    // own and other are references to fields of the end window, so building the line also fills
    // them in. The half's own points go on the left in the bright ink, the opponent's on the right
    // in the dim one.
    engine::Transform& line = ui::MakeNode(parent, "Puntos", at).transform();
    own = ui::MakeText(line, "Propios", {-140, 0}, {240, 190}, "0", 170, palette::kInk, true);
    ui::MakeText(line, "Separador", {0, 10}, {60, 150}, ":", 130, palette::kInkDim, true);
    other = ui::MakeText(line, "Ajenos", {140, 0}, {240, 190}, "0", 170, palette::kInkDim, true);
}

// winner is 0 for a round not yet played, 1 for bottom, 2 for top, or kRondaEmpatada for a draw.
// The ring and the winners' discs are white, their colours being given to the progress display
// apart; the draw mark carries its own.
engine::SpriteRef RoundMark(const char* name, int winner) {
    return engine::MakeSprite(name, 1, [winner](engine::SpritePainter& p) {
        if (winner == 0) {
            p.Ring({0, 0}, 0.4f, 0.1f, Color::White());
            return;
        }
        if (winner == GameManager::kRondaEmpatada) {
            p.Circle({0, 0}, 0.46f, palette::kNeutral);
            p.Rect({0, 0.09f}, {0.4f, 0.1f}, palette::kInk);
            p.Rect({0, -0.09f}, {0.4f, 0.1f}, palette::kInk);
            return;
        }
        p.Circle({0, 0}, 0.46f, Color::White());
        // An arrow head towards the winner's edge, for players who cannot tell the colours apart.
        const float side = winner == 2 ? 1.0f : -1.0f;
        // For winner 2, side is 1: the base lies at y -0.1 and the tip at 0.2, pointing up. For
        // winner 1 the signs flip and the tip points down.
        const vec2 head[3] = {{-0.22f, -0.1f * side}, {0.22f, -0.1f * side}, {0, 0.2f * side}};
        p.Polygon(head, palette::kPanel);
    });
}

// The championship row of the band: the bottom player's total, one mark per round with the arrow under the
// next one, and the top player's total. Shown only in a championship.
void BuildChampionshipRow(engine::Transform& band, Ctrl_VentanaFinJuego& window) {
    // Built for every match, so the window's fields are always filled; pCampeonato gives the
    // window the whole row to show or hide.
    GameObject& row = ui::MakeNode(band, "Campeonato", {0, -62});
    window.txtPuntos1 = ui::MakeText(row.transform(), "Total1", {-420, 0}, {150, 110}, "0", 92, palette::kBottom, true);
    window.txtPuntos2 = ui::MakeText(row.transform(), "Total2", {420, 0}, {150, 110}, "0", 92, palette::kTop, true);
    GameObject& progress = ui::MakeNode(row.transform(), "Progreso", {0, 0});
    auto& display = progress.AddComponent<Ctrl_ProgresoTorneo>();
    display.colorGana1 = palette::kBottom;
    display.colorGana2 = palette::kTop;
    display.spriteSinJugar = RoundMark("round_open", 0);
    display.spriteGana1 = RoundMark("round_bottom", 1);
    display.spriteGana2 = RoundMark("round_top", 2);
    display.spriteEmpate = RoundMark("round_draw", GameManager::kRondaEmpatada);
    const engine::SpriteRef arrow = engine::MakeSprite("round_next", 1, [](engine::SpritePainter& p) {
        const vec2 head[3] = {{-0.5f, -0.4f}, {0.5f, -0.4f}, {0, 0.4f}};
        p.Polygon(head, palette::kAccent);
    });
    for (int round = 0; round < GameManager::kRondasCampeonato; ++round) {
        // The 3 puts the fourth mark in the centre: round 0 lies at x -276 and round 6 at 276, so
        // the row is even for seven rounds. An eighth, at 368, would run into Total2, whose box
        // begins at 345.
        const float x = 92.0f * (static_cast<float>(round) - 3);
        auto& mark = ui::MakeNode(progress.transform(), "Ronda" + std::to_string(round + 1), {x, 8}).AddComponent<engine::Image>();
        mark.size = {70, 70};
        // Marks and arrows are appended once per round in the same order, so one index means the
        // same round in both lists.
        display.lRellenos.emplace_back(mark);
        auto& next = ui::MakeNode(progress.transform(), "Flecha" + std::to_string(round + 1), {x, -46}).AddComponent<engine::Image>();
        next.size = {30, 24};
        next.sprite = arrow;
        display.lFlechas.emplace_back(next);
    }
    window.progresoTorneo = display;
    window.pCampeonato = row;
}

void BuildEndWindow(GameObject& root) {
    auto& window = root.AddComponent<Ctrl_VentanaFinJuego>();
    window.audioFin = SoundCatalog::MatchFanfare();
    engine::Ref<Ctrl_VentanaFinJuego> ref(window);
    engine::Transform& t = root.transform();
    ui::MakeBackdrop(t).color = palette::kBackground.WithAlpha(0.94f);

    // The middle band: the game and the trophy; in a championship, a second row under them with the totals
    // and the progress of the rounds.
    const bool campeonato = GameManager::Instance && GameManager::Instance->modoCampeonato;
    // The band is 250 high, 125 to each side of its centre. In a championship the icon is 180 x
    // 0.62 = 111.6 high around 52, so it ends near -4, just above the totals, whose boxes start at
    // -7.
    engine::Transform& band = ui::MakePanel(t, "Centro", {540, 960}, {1080, 250}, palette::kPanel, 0).transform();
    const float fila = campeonato ? 52 : 0;      // the game row's height in the band
    const float escala = campeonato ? 0.62f : 1;  // its pictures, smaller over the championship row
    auto& icon = ui::MakeNode(band, "Icon", {-390, fila}).AddComponent<engine::Image>();
    icon.size = vec2(180 * escala);
    window.imgJuego = icon;
    // Between the icon and the trophy's glow, on two lines when one would not do.
    window.txtTitulo = campeonato ? &ui::MakeText(band, "Title", {-15, fila}, {540, 120}, "", 60, palette::kInk, true)
                                  : &ui::MakeText(band, "Title", {-15, 0}, {540, 210}, "", 76, palette::kInk, true);
    auto& glow = ui::MakeNode(band, "Brillo", {400, fila}).AddComponent<engine::Image>();
    glow.size = vec2(260 * escala);
    glow.sprite = Glow();
    auto& cup = ui::MakeNode(band, "Copa", {400, fila}).AddComponent<engine::Image>();
    cup.size = vec2(160 * escala);
    cup.sprite = Trophy();
    auto& winLose = root.AddComponent<Ctrl_WinLose>();
    winLose.goCopa = cup.gameObject();
    winLose.imgBrillo = glow;
    BuildChampionshipRow(band, window);
    // The two edges lie at -125 and 125, half the band's height; change them together with it.
    auto& separator = ui::MakeNode(t, "Separador", {540, 960});
    auto& edgeLow = ui::MakePanel(separator.transform(), "Abajo", {0, -125}, {1080, 8}, palette::kBottom, 0);
    auto& edgeHigh = ui::MakePanel(separator.transform(), "Arriba", {0, 125}, {1080, 8}, palette::kTop, 0);
    // They are only decoration and must not take touches meant for what lies around them.
    edgeLow.raycastTarget = edgeHigh.raycastTarget = false;
    window.goSeparador = separator;
    // Two humans: each half faces its player.
    GameObject& both = ui::MakeNode(t, "DosJugadores", {0, 0});
    // The halves mirror each other about 960: 520 is 440 below it and 1400 is 440 above. FaceTop
    // turns the upper node, so the same local offsets serve both.
    engine::Transform& low = ui::MakeNode(both.transform(), "Abajo", {540, 520}).transform();
    window.animPlayerBot = BuildResultFigure(low, {0, 90}, "fin_ganas", "fin_pierdes");
    // In these names the first digit is the player whose points are shown and the second the half
    // that shows them. The upper line therefore takes 2_2 as its own and 1_2 as the other.
    ScoreLine(low, {0, -185}, window.txtPuntos1_1, window.txtPuntos2_1);
    GameObject& highNode = ui::MakeNode(both.transform(), "Arriba", {540, 1400});
    ui::FaceTop(highNode);
    window.animPlayerTop = BuildResultFigure(highNode.transform(), {0, 90}, "fin_ganas", "fin_pierdes");
    ScoreLine(highNode.transform(), {0, -185}, window.txtPuntos2_2, window.txtPuntos1_2);
    window.pDosJugadores = both;

    // The crown sits on the winner's head, clear of the middle band: the top player's faces them against a
    // human, and against the computer stands upright on the computer's figure, in the top half, for the one
    // player who reads it.
    auto& crown1 = ui::MakeNode(t, "Corona1", {540, 780}).AddComponent<engine::Image>();
    // The crown's centre is the top of the face: 520 for the half, 90 for the figure, 60 for the
    // face and 110 for its radius make 780. Moving or resizing the figure means moving the crown
    // too.
    crown1.size = {180, 128};
    crown1.sprite = Crown();
    window.imgCorona1 = crown1;
    // The same sum gives 1400 - 90 - 60 - 110 = 1140 for the turned figure, and 520 + 930 + 60 +
    // 110 = 1620 for the computer's upright one.
    auto& crown2 = ui::MakeNode(t, "Corona2", SoloMatch() ? vec2(540, 1620) : vec2(540, 1140)).AddComponent<engine::Image>();
    crown2.size = {180, 128};
    crown2.sprite = Crown();
    TopSide(crown2.gameObject(), SoloView::Upright);
    window.imgCorona2 = crown2;

    // Against the computer: the human's figure, the score with "you" first, and the computer's figure in
    // the top half, upright.
    GameObject& one = ui::MakeNode(t, "UnJugador", {540, 520});
    window.animPlayerMiddle = BuildResultFigure(one.transform(), {0, 90}, "fin_ganas", "fin_pierdes");
    // Both keys are "cpu", so the caption names the computer whether its face is happy or sad;
    // only the draw variant has another text.
    window.animPlayerCpu = BuildResultFigure(one.transform(), {0, 930}, "cpu", "cpu");
    ScoreLine(one.transform(), {0, -185}, window.txtPuntos2_1_mid, window.txtPuntos2_2_mid);
    // The captions stand at -140 and 140, the offsets ScoreLine gives its two numbers, so each
    // stays above its own.
    ui::MakeLabel(one.transform(), "Tu", {-140, -90}, {240, 60}, "tu", 38, palette::kBottom, true);
    ui::MakeLabel(one.transform(), "Cpu", {140, -90}, {240, 60}, "cpu", 38, palette::kTop, true);
    window.pUnJugador = one;

    // The buttons, brought in by the window's animator 4 s after it opens.
    GameObject& buttons = ui::MakeNode(t, "Botones", {540, 140});
    auto& fade = buttons.AddComponent<engine::CanvasGroup>();
    // The free-play pair and the tournament's single button occupy the same spot. Both groups are
    // built and handed to the window, which has one to show for either kind of match.
    GameObject& single = ui::MakeNode(buttons.transform(), "BotonesLibre", {0, 0});
    ui::MakeButton(single.transform(), "BtnReplay", {-230, 0}, {420, 150}, palette::kGood, "fin_otra_vez", 50)
        .button.AddListener([ref] { ref->CLickRestart(); });
    ui::MakeButton(single.transform(), "BtnHome", {230, 0}, {420, 150}, palette::kNeutral, "fin_inicio", 50)
        .button.AddListener([ref] { ref->ClickHome(); });
    window.pBotLibre = single;
    GameObject& tournament = ui::MakeNode(buttons.transform(), "BotonesTorneo", {0, 0});
    ui::MakeButton(tournament.transform(), "BtnNextGame", {0, 0}, {640, 150}, palette::kGood, "fin_siguiente", 54)
        .button.AddListener([ref] { ref->NextChampGame(); });
    window.pBotTorneo = tournament;

    // The resting state holds the buttons inactive, so they can be neither seen nor pressed before
    // the trigger.
    auto hidden = std::make_shared<engine::AnimationClip>("oculto", 0.01f);
    hidden->Active(buttons, {{0, false}});
    auto reveal = std::make_shared<engine::AnimationClip>("opciones", 0.4f);
    reveal->Active(buttons, {{0, true}});
    engine::Ref<engine::CanvasGroup> fadeRef(fade);
    reveal->Float({{0, 0}, {0.4f, 1}}, [fadeRef](const float& a) {
        if (fadeRef) fadeRef->alpha = a;
    });
    // The rise must end at y 140, where the node was placed; the clip sets the position, so a move
    // there has to be repeated here.
    reveal->LocalPosition(buttons, {{0, {540, 60, 0}}, {0.4f, {540, 140, 0}}}, engine::Interpolation::Smooth);
    auto& animator = root.AddComponent<engine::Animator>();
    // Unscaled, so that the buttons still come in if the time scale is 0 when the match ends.
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    animator.AddParameter("opciones", engine::ParameterType::Trigger);
    animator.AddState("Oculto", hidden).AddState("Opciones", reveal);
    // There is no transition back: once revealed, the buttons stay for the life of this window.
    animator.AddTransition("Oculto", "Opciones", {{"opciones"}});
    window.animVentana = animator;
}

// The prefab is made on the first call and kept for the whole run; later scenes instantiate the
// same one. The two functions below work alike.
const engine::PrefabRef& CountdownPrefab() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfCuentaAtras", BuildCountdown);
    return prefab;
}
const engine::PrefabRef& PausePrefab() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfPausa", BuildPauseWindow);
    return prefab;
}
const engine::PrefabRef& EndWindowPrefab() {
    static const engine::PrefabRef prefab = engine::Prefab::Make("pfVentanaFin", BuildEndWindow);
    return prefab;
}

}  // namespace

GameObject& InstantiateMatchWindows(engine::Scene& scene, MatchController& controller) {
    // Order 20 puts this canvas above the HUD, which StartMatchScene makes with order 0.
    GameObject& canvas = ui::MakeCanvas(scene, "MatchWindows", 20);
    engine::Transform& root = canvas.transform();

    GameObject& pauseButton = ui::MakeNode(root, "BtnPause", {1000, 960});
    auto& icon = pauseButton.AddComponent<engine::Image>();
    icon.size = {120, 120};
    icon.sprite = PauseIcon();
    auto& press = pauseButton.AddComponent<engine::Button>();

    GameObject& countdown = engine::Instantiate(CountdownPrefab(), &root);
    GameObject& pause = engine::Instantiate(PausePrefab(), &root);
    GameObject& end = engine::Instantiate(EndWindowPrefab(), &root);
    // The windows start switched off and stay so until something activates them. Their components
    // are fetched from the inactive objects just below.
    countdown.SetActive(false);
    pause.SetActive(false);
    end.SetActive(false);
    // The controller already exists when it gets these, since StartMatchScene adds it first; code
    // that runs while it is being added cannot count on them.
    controller.ctrlCuentaAtras = countdown.GetComponent<Ctrl_CuentaAtras>();
    controller.vPausa = pause.GetComponent<Ctrl_Pausa>();
    controller.ventanaFin = end.GetComponent<Ctrl_VentanaFinJuego>();
    engine::Ref<MatchController> controllerRef(controller);
    // The button holds a Ref, so a press after the controller is gone does nothing.
    press.AddListener([controllerRef] {
        if (controllerRef) controllerRef->ClickPausa();
    });
    return canvas;
}

}  // namespace duo
