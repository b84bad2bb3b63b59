// "Scenes/FinChampionship": the championship's final screen. A golden trophy with ribbons in the
// champion's colour turns in the middle; the champion's panel (a crown, "Champion!", who it is and the
// final score) faces them; confetti falls; after the animation, "tap to continue", and an end button at
// any time.
#include <memory>
#include <string>

#include "app/ctrl_fin_championship.hpp"
#include "app/frame_scenes.hpp"
#include "audio/sound_catalog.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/game_manager.hpp"
#include "frame/palette.hpp"
#include "frame/ui_kit.hpp"
#include "match/match_scene.hpp"
#include "match/table_parts.hpp"
#include "match/top_side.hpp"
#include "match/window_art.hpp"

namespace duo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshKind;
using glm::vec2;
using glm::vec3;

constexpr Color kOro = Color::Hex(0xf4c542);
constexpr Color kOroOscuro = Color::Hex(0xb8860b);

// The trophy: a gold cup on a stem and a plinth; the plinth and a band round the cup take the champion's
// colour. Its parts touch but never overlap, and share one draw order, so the painter's order by distance
// from the camera draws it right from every side as it turns.
void BuildTrophy(engine::Scene& scene, Ctrl_FinChampionship& fin) {
    GameObject& trofeo = scene.CreateObject("Trofeo");
    trofeo.transform().SetLocalPosition({0, 0.5f, 0});
    engine::Transform& t = trofeo.transform();
    constexpr int kOrden = 2;
    const auto oro = [&](const char* nombre, MeshKind forma, vec3 en, vec3 tam, Color color) {
        AddMesh(t, nombre, en, forma, tam, color, kOrden);
    };
    const auto cinta = [&](const char* nombre, MeshKind forma, vec3 en, vec3 tam) {
        engine::MeshRenderer& mesh = AddMesh(t, nombre, en, forma, tam, Color::White(), kOrden);
        mesh.material = engine::MakeMaterial("cinta_arriba", palette::kTop);
        fin.lObj3DPintar.emplace_back(mesh);
        fin.lMaterialesGana2.push_back(mesh.material);
        fin.lMaterialesGana1.push_back(engine::MakeMaterial("cinta_abajo", palette::kBottom));
    };
    cinta("Peana", MeshKind::Cube, {0, -3.2f, 0}, {3.2f, 0.8f, 3.2f});
    oro("Losa", MeshKind::Cube, {0, -2.7f, 0}, {2.6f, 0.2f, 2.6f}, kOroOscuro);
    oro("Pie", MeshKind::Cylinder, {0, -2.4f, 0}, {1.5f, 0.4f, 1.5f}, kOro);
    oro("Tallo", MeshKind::Cylinder, {0, -1.5f, 0}, {0.55f, 1.4f, 0.55f}, kOro);
    oro("CopaBaja", MeshKind::Cylinder, {0, -0.3f, 0}, {2.2f, 1.0f, 2.2f}, kOro);
    cinta("Banda", MeshKind::Cylinder, {0, 0.45f, 0}, {2.5f, 0.5f, 2.5f});
    oro("CopaAlta", MeshKind::Cylinder, {0, 1.15f, 0}, {2.7f, 0.9f, 2.7f}, kOro);
    oro("Borde", MeshKind::Cylinder, {0, 1.7f, 0}, {3.0f, 0.2f, 3.0f}, kOroOscuro);
    oro("AsaIzq", MeshKind::Cube, {-1.75f, 0.6f, 0}, {0.35f, 1.4f, 0.35f}, kOro);
    oro("AsaDer", MeshKind::Cube, {1.75f, 0.6f, 0}, {0.35f, 1.4f, 0.35f}, kOro);
    fin.goTrofeo = trofeo;
}

void BuildConfetti(engine::Scene& scene) {
    auto& confeti = scene.CreateObject("Confeti").AddComponent<engine::ParticleSystem>();
    confeti.transform().SetLocalPosition({0, 10.5f, -2});
    confeti.looping = true;
    confeti.duration = 4;
    confeti.bursts.clear();
    confeti.rateOverTime = 60;
    confeti.startLifetime = {5, 7};
    confeti.startSpeed = {1, 3};
    confeti.startSize = {0.2f, 0.4f};
    confeti.startColor = palette::kAccent;
    confeti.startColorAlt = palette::kGood;
    confeti.gravityModifier = 0.25f;
    confeti.shapeRadius = 6;
    confeti.spreadDegrees = 60;
    confeti.look = engine::ParticleSystem::Look::Square;
    confeti.sortingOrder = 5;
}

// A champion's panel, laid out as its player reads it: the crown, "Champion!", who it is and the score.
GameObject& BuildChampionPanel(engine::Transform& hud, const std::string& name, vec2 at, Color color,
                               const std::string& quien, int propios, int ajenos) {
    GameObject& panel = ui::MakeNode(hud, name, at);
    engine::Transform& t = panel.transform();
    ui::MakePanel(t, "Fondo", {0, 0}, {900, 460}, palette::kPanel.WithAlpha(0.92f), 56).raycastTarget = false;
    ui::MakePanel(t, "Filo", {0, -226}, {900, 10}, color, 4).raycastTarget = false;
    auto& crown = ui::MakeNode(t, "Corona", {0, 140}).AddComponent<engine::Image>();
    crown.size = {220, 157};
    crown.sprite = Crown();
    ui::MakeLabel(t, "Campeon", {0, 10}, {840, 120}, "campeon", 100, palette::kAccent, true);
    ui::MakeLabel(t, "Quien", {0, -80}, {840, 70}, quien, 52, color, true);
    ui::MakeText(t, "Puntos", {0, -160}, {600, 90}, std::to_string(propios) + " : " + std::to_string(ajenos), 76,
                 palette::kInk, true);
    return panel;
}

void BuildHud(engine::Scene& scene, Ctrl_FinChampionship& fin) {
    engine::Transform& hud = ui::MakeCanvas(scene, "FinChampionshipUI", 10).transform();
    const GameManager* manager = GameManager::Instance;
    const int abajo = manager ? manager->puntosChampP1 : 0, arriba = manager ? manager->puntosChampP2 : 0;
    const bool solo = SoloMatch();
    fin.vGana1 =
        BuildChampionPanel(hud, "Gana1", {540, 430}, palette::kBottom, solo ? "tu" : "jugador_abajo", abajo, arriba);
    GameObject& gana2 =
        BuildChampionPanel(hud, "Gana2", {540, 1490}, palette::kTop, solo ? "cpu" : "jugador_arriba", arriba, abajo);
    TopSide(gana2, SoloView::Upright);
    fin.vGana2 = gana2;

    engine::Text& toca =
        ui::MakeLabel(hud, "TocaParaSalir", {540, 150}, {900, 90}, "toca_para_salir", 54, palette::kInkDim, true);
    fin.goTocaParaSalir = toca.gameObject();

    engine::Ref<Ctrl_FinChampionship> ref(fin);
    auto end = ui::MakeButton(hud, "BtnEndChampionship", {960, 1800}, {140, 140}, palette::kNeutral, "");
    ui::MakeText(end.object.transform(), "X", {0, 4}, {110, 110}, "×", 90, palette::kInk, true);
    end.button.AddListener([ref] {
        if (ref) ref->ClickEnd();
    });
}

// The trophy's size at rest: it stands clear of the champion's panel at either end of the screen.
constexpr float kTamTrofeo = 0.85f;

// The trophy grows in with a bounce and the champion's panel pops up; the clip's end lets the player leave.
void BuildAnimation(engine::Scene& scene, Ctrl_FinChampionship& fin) {
    GameObject& anim = scene.CreateObject("AnimFinTorneo");
    auto& animacion = anim.AddComponent<Ctrl_AnimFinTorneo>();
    animacion.ctrlFin = fin;
    auto clip = std::make_shared<engine::AnimationClip>("fin_torneo", 2.6f);
    clip->LocalScale(*fin.goTrofeo, {{0, vec3(0.05f)}, {0.9f, vec3(1.12f * kTamTrofeo)}, {1.2f, vec3(kTamTrofeo)}},
                     engine::Interpolation::Smooth);
    for (GameObject* panel : {fin.vGana1.get(), fin.vGana2.get()})
        clip->LocalScale(*panel,
                         {{0, vec3(0.2f, 0.2f, 1)},
                          {1.2f, vec3(0.2f, 0.2f, 1)},
                          {1.6f, vec3(1.08f, 1.08f, 1)},
                          {1.8f, vec3(1, 1, 1)}},
                         engine::Interpolation::Smooth);
    engine::Ref<Ctrl_AnimFinTorneo> ref(animacion);
    clip->Event(2.6f, [ref] {
        if (ref) ref->TerminarANim();
    });
    anim.AddComponent<engine::Animator>().AddState("Fin", clip);
}

}  // namespace

void BuildFinChampionshipScene(engine::Scene& scene) {
    MakeMainCamera(scene, {.background = palette::kBackground, .eulerAngles = {-18, 0, 0}, .distance = 20});
    auto& fin = scene.CreateObject("Ctrl_FinChampionship").AddComponent<Ctrl_FinChampionship>();
    fin.audioWin = SoundCatalog::ChampionFanfare();
    BuildTrophy(scene, fin);
    BuildConfetti(scene);
    BuildHud(scene, fin);
    BuildAnimation(scene, fin);
}

}  // namespace duo
