#include "match/test_match/ctrl_test_match.hpp"

#include "frame/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "match/match_windows.hpp"

namespace duo {

void Ctrl_TestMatch::Preparar() {
    ActualizarPuntos();
    if (btnArriba) btnArriba->interactable = !solo();
}

void Ctrl_TestMatch::IniciarJuego() {
    if (solo()) StartCoroutine(EsperarYPuntoCpu());
}

engine::Co Ctrl_TestMatch::EsperarYPuntoCpu() {
    while (!terminado()) {
        co_await engine::WaitForSeconds(engine::Random::Range(1.5f, 3.0f));
        if (iniciado) Punto(true);
    }
}

void Ctrl_TestMatch::Punto(bool arriba) {
    if (!iniciado) return;
    (arriba ? puntosArriba_ : puntosAbajo_) += 1;
    ActualizarPuntos();
    if (puntosArriba_ >= kPuntosParaGanar || puntosAbajo_ >= kPuntosParaGanar) Terminar(puntosArriba_, puntosAbajo_);
}

void Ctrl_TestMatch::ActualizarPuntos() {
    if (txtPuntosArriba) txtPuntosArriba->text = std::to_string(puntosArriba_);
    if (txtPuntosAbajo) txtPuntosAbajo->text = std::to_string(puntosAbajo_);
}

void BuildTestMatchScene(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>().backgroundColor = palette::kBackground;

    engine::GameObject& canvas = ui::MakeCanvas(scene, "TestCanvas", 0);
    engine::Transform& root = canvas.transform();
    auto& match = canvas.AddComponent<Ctrl_TestMatch>();
    engine::Ref<Ctrl_TestMatch> ref(match);

    auto bottom = ui::MakeButton(root, "BtnScoreBottom", {540, 420}, {700, 360}, palette::kBottom, "", 60);
    bottom.button.AddListener([ref] { ref->Punto(false); });
    match.txtPuntosAbajo = ui::MakeText(bottom.object.transform(), "Score", {0, 0}, {600, 300}, "0", 220, palette::kInk, true);
    auto top = ui::MakeButton(root, "BtnScoreTop", {540, 1500}, {700, 360}, palette::kTop, "", 60);
    ui::FaceTop(top.object);
    top.button.AddListener([ref] { ref->Punto(true); });
    match.txtPuntosArriba = ui::MakeText(top.object.transform(), "Score", {0, 0}, {600, 300}, "0", 220, palette::kInk, true);
    match.btnArriba = top.button;
    InstantiateMatchWindows(scene, match);
}

}  // namespace duo
