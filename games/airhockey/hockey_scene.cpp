#include "games/airhockey/hockey_scene.hpp"

#include <memory>

#include "frame/ui_kit.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "games/airhockey/ctrl_game_hockey.hpp"
#include "games/airhockey/ctrl_hockey_player.hpp"
#include "games/airhockey/ctrl_hockey_puck.hpp"
#include "games/airhockey/hockey_actors.hpp"
#include "games/airhockey/hockey_look.hpp"
#include "games/airhockey/hockey_sounds.hpp"
#include "games/airhockey/hockey_table.hpp"
#include "match/match_windows.hpp"

namespace duo {

namespace {

using engine::GameObject;
using glm::vec3;

// Each side's score beside the centre line, on the left (the pause button sits on the right), translucent
// so that the puck shows through it.
void MakeScores(engine::Transform& hud, Ctrl_GameHockey& game) {
    engine::Text& top =
        ui::MakeText(hud, "Puntos1", {130, 1085}, {200, 170}, "0", 150, palette::kTop.WithAlpha(0.8f), true);
    ui::FaceTop(top.gameObject());
    engine::Text& bottom =
        ui::MakeText(hud, "Puntos2", {130, 835}, {200, 170}, "0", 150, palette::kBottom.WithAlpha(0.8f), true);
    game.txtPuntos1 = top;
    game.txtPuntos2 = bottom;
}

// The banner over each half: it pops in, holds and fades out, in real time, whenever it is activated.
void MakeBanner(engine::Transform& hud, Ctrl_GameHockey& game) {
    GameObject& banner = ui::MakeNode(hud, "Aviso", {0, 0});
    auto& fade = banner.AddComponent<engine::CanvasGroup>();
    fade.blocksRaycasts = false;
    engine::Text* labels[2];
    for (int side = 1; side <= 2; ++side) {
        engine::Text& label = ui::MakeText(banner.transform(), side == 1 ? "Arriba" : "Abajo",
                                           {540, side == 1 ? 1490 : 430}, {900, 220}, "", 130, palette::kInk, true);
        label.outlineWidth = 8;
        label.outlineColor = hockey::look::kBackground;
        if (side == 1) ui::FaceTop(label.gameObject());
        labels[side - 1] = &label;
    }
    game.txtAviso1 = labels[0];
    game.txtAviso2 = labels[1];
    game.goAviso = banner;

    auto clip = std::make_shared<engine::AnimationClip>("aviso", 1.4f);
    for (engine::Text* label : labels)
        clip->LocalScale(label->gameObject(), {{0, vec3(0.5f)}, {0.15f, vec3(1.15f)}, {0.3f, vec3(1)}},
                         engine::Interpolation::Smooth);
    engine::Ref<engine::CanvasGroup> fadeRef(fade);
    clip->Float({{0, 1}, {1.1f, 1}, {1.4f, 0}}, [fadeRef](const float& alpha) {
        if (fadeRef) fadeRef->alpha = alpha;
    });
    clip->Active(banner, {{0, true}, {1.4f, false}});
    auto& animator = banner.AddComponent<engine::Animator>();
    animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
    animator.AddState("Aviso", clip);
    banner.SetActive(false);
}

}  // namespace

void BuildHockeyScene(engine::Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>().backgroundColor = hockey::look::kBackground;

    const HockeyTable table = BuildHockeyTable(scene);
    engine::Transform& mesa = table.mesa.transform();
    auto& game = scene.CreateObject("Ctrl_GameHockey").AddComponent<Ctrl_GameHockey>();
    Ctrl_HockeyPuck& puck = MakeHockeyPuck(mesa, table.saque1);
    puck.ctrlGame = game;
    Ctrl_HockeyPlayer* mallets[2] = {&MakeHockeyMallet(mesa, 1), &MakeHockeyMallet(mesa, 2)};
    for (Ctrl_HockeyPlayer* mallet : mallets) {
        mallet->ctrlGame = game;
        mallet->imgCentro = table.centro;
        mallet->goPuck = puck.gameObject();
        mallet->goPorteriaPropia = mallet->numJugador == 1 ? table.porteria1 : table.porteria2;
    }

    game.player1 = mallets[0];
    game.player2 = mallets[1];
    game.puck = puck;
    game.posIni1 = table.saque1;
    game.posIni2 = table.saque2;
    game.imgCentro = table.centro;
    game.audioGolpe = HockeySounds::Golpe();
    game.audioGol = HockeySounds::Gol();
    game.audioInicio = HockeySounds::Inicio();
    game.audioCambio = HockeySounds::Cambio();

    engine::Transform& hud = ui::MakeCanvas(scene, "HockeyHUD", 0).transform();
    MakeScores(hud, game);
    MakeBanner(hud, game);
    InstantiateMatchWindows(scene, game);
}

}  // namespace duo
