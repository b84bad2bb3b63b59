/*
 * Runs a timed match in which clones of hidden templates are sent down two streets until the clock
 * and the score decide a result. Two coroutines, started once, create the spikes and coins, while
 * the frame update counts tSobra down, scrolls the houses and tests for an end. The same tSobra
 * carries on below zero to measure extra time, with tiempoTerminado marking the change. Every
 * ending goes through TerminarPartida, which stops the spawners, reports the outcome and later
 * clears the streets.
 */
#include "games/ninjas/ctrl_game_ninjas.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "frame/palette.hpp"
#include "games/ninjas/ctrl_cpu_ninja.hpp"
#include "games/ninjas/ctrl_moneda_ninjas.hpp"
#include "games/ninjas/ctrl_ninja.hpp"
#include "games/ninjas/ctrl_obj_ninjas.hpp"
#include "match/banner.hpp"

namespace duo {

namespace {

// A tuning value that must be above 0, or its default.
float PorEncimaDeCero(const char* nombre, float valor, float porDefecto) {
    // NaN already fails the comparison with 0; isfinite is there to turn away infinity too.
    if (valor > 0 && std::isfinite(valor)) return valor;
    engine::Log::Warn("Ctrl_GameNinjas: ", nombre, " ", valor, " is not above 0; using ", porDefecto);
    return porDefecto;
}

}  // namespace

void Ctrl_GameNinjas::Preparar() {
    vAct = PorEncimaDeCero("vAct", vAct, kVelocidadPorDefecto);
    tMax = PorEncimaDeCero("tMax", tMax, kDuracionPorDefecto);
    // Zero is allowed here, unlike the two values above: a level match then goes to the spike hits
    // in the very frame the time runs out.
    tProrrogaMax = std::isfinite(tProrrogaMax) ? std::max(0.0f, tProrrogaMax) : 0.0f;
    tSobra = tMax;
    MostrarTiempo();
}

void Ctrl_GameNinjas::IniciarJuego() {
    if (enMarcha) return;
    enMarcha = true;
    spawnPinchos = StartCoroutine(CrearPinchos());
    spawnMonedas = StartCoroutine(CrearMonedas());
    if (cpuNinja && solo()) cpuNinja->SetEnabled(true);
}

engine::Co Ctrl_GameNinjas::CrearPinchos() {
    for (;;) {
        // At the default speed of 2 the wait is 1 to 3 s; at 4 it would be 0.5 to 1.5 s.
        co_await engine::WaitForSeconds(2 * engine::Random::Range(1.0f, 3.0f) / vAct);
        // The match can end during the wait, so this is asked again before anything is created.
        if (terminado()) co_return;
        const bool arriba = engine::Random::Range(0, 100) > 50;
        CrearPincho(arriba ? 1 : 0);
        CrearPincho(arriba ? 3 : 2);
    }
}

engine::Co Ctrl_GameNinjas::CrearMonedas() {
    for (;;) {
        co_await engine::WaitForSeconds(2 * engine::Random::Range(0.5f, 2.0f) / vAct);
        if (terminado()) co_return;
        int i = 1;
        // Of the 100 values, 67 leave the middle, so the middle keeps 33%; low gets 0.67 x 0.34,
        // about 23%, and high the remaining 44% or so.
        if (engine::Random::Range(0, 100) <= 66) i = engine::Random::Range(0, 100) < 34 ? 0 : 2;
        CrearMoneda(i);
        CrearMoneda(i + 3);
    }
}

engine::GameObject* Ctrl_GameNinjas::CrearPincho(int iPos) {
    if (!iniciado() || iPos < 0 || iPos >= static_cast<int>(lPosCreacionesPinchos.size())) return nullptr;
    return Crear(lPosCreacionesPinchos[static_cast<std::size_t>(iPos)]);
}

engine::GameObject* Ctrl_GameNinjas::CrearMoneda(int iPos) {
    if (!iniciado() || iPos < 0 || iPos >= static_cast<int>(lPosCreacionesMonedas.size())) return nullptr;
    return Crear(lPosCreacionesMonedas[static_cast<std::size_t>(iPos)]);
}

// The clone takes the template's local placement under the same parent. Its mover is given the
// match and enabled before the object is activated, so it already has its match when it starts to
// run.
engine::GameObject* Ctrl_GameNinjas::Crear(const engine::Ref<engine::GameObject>& plantilla) {
    if (!plantilla) return nullptr;
    engine::Transform& desde = plantilla->transform();
    engine::GameObject* clon = engine::Instantiate(*plantilla, desde.parent());
    if (!clon) return nullptr;
    engine::Transform& t = clon->transform();
    t.SetLocalPosition(desde.localPosition());
    t.SetLocalRotation(desde.localRotation());
    t.SetLocalScale(desde.localScale());
    if (auto* mover = clon->GetComponent<Ctrl_ObjNinjas>()) {
        mover->game = *this;
        mover->SetEnabled(true);
    }
    clon->SetActive(true);
    return clon;
}

void Ctrl_GameNinjas::ActualizarPartida() {
    if (!iniciado()) return;
    const float dt = engine::Time::deltaTime();
    tSobra -= dt;
    // The flag lets this block run once, at the first frame with no time left. The extra-time
    // sound and banner are for level scores; otherwise ComprobarFin ends the match further down in
    // this same frame.
    if (tSobra <= 0 && !tiempoTerminado) {
        tiempoTerminado = true;
        if (PuntosArriba() == PuntosAbajo()) {
            PlayEffect(audio_prorroga);
            if (aviso) aviso->ShowKey("ninjas_prorroga", palette::kAccent);
        }
    }
    // The offset wraps at one texture width: at speed 2 it grows by 0.1 a second, so the row
    // slides 10.8 units left in 10 s and then starts again from 0.
    texturaCasas_ = std::fmod(texturaCasas_ + 0.05f * vAct * dt, 1.0f);
    for (const auto* casas : {&riCasas1, &riCasas2}) {
        if (engine::GameObject* fila = casas->get()) {
            glm::vec3 at = fila->transform().localPosition();
            at.x = -texturaCasas_ * anchoCasas;
            fila->transform().SetLocalPosition(at);
        }
    }
    // Asked on every frame of extra time, so the first lead in coins ends it. It comes before the
    // bars are updated because the extra-time bar's visibility depends on whether the match has
    // ended.
    if (tiempoTerminado) ComprobarFin();
    MostrarTiempo();
}

void Ctrl_GameNinjas::ComprobarFin() {
    if (PuntosArriba() != PuntosAbajo()) {
        if (aviso) aviso->ShowKey("ninjas_tiempo", palette::kInk);
        TerminarPartida(Desenlace::PorPuntos);
        return;
    }
    // Below zero, -tSobra is the extra time played: with a limit of 20, a tSobra of -12 plays on
    // and -20 goes to the spike hits.
    if (-tSobra < tProrrogaMax) return;
    const Ctrl_Ninja* arriba = ninja(Side::Top);
    const Ctrl_Ninja* abajo = ninja(Side::Bottom);
    // A missing ninja counts as having no hits.
    const int pinchosArriba = arriba ? arriba->numPinchazos : 0;
    const int pinchosAbajo = abajo ? abajo->numPinchazos : 0;
    if (pinchosArriba == pinchosAbajo) {
        if (aviso) aviso->ShowKey("fin_empate", palette::kAccent);
        TerminarPartida(Desenlace::Empate);
        return;
    }
    if (aviso) aviso->ShowKey("ninjas_menos_pinchos", palette::kAccent);
    TerminarPartida(pinchosArriba < pinchosAbajo ? Desenlace::GanaArriba : Desenlace::GanaAbajo);
}

// The music is stopped even if the match has already ended; the rest runs once. The spawners stop
// before the outcome is reported, and the streets are cleared by a separate coroutine so that this
// call need not wait.
void Ctrl_GameNinjas::TerminarPartida(Desenlace desenlace) {
    DetenerMusica(true);
    if (terminado()) return;
    engine::Log::Info("Ninjas: fin ", PuntosArriba(), " a ", PuntosAbajo());
    StopCoroutine(spawnPinchos);
    StopCoroutine(spawnMonedas);
    Terminar(desenlace);
    StartCoroutine(EsperarYRetirar());
}

engine::Co Ctrl_GameNinjas::EsperarYRetirar() {
    co_await engine::WaitForSeconds(tEsperaFin);
    // The list is gathered after the wait, so it holds what is on the streets at that moment
    // rather than objects that may have gone meanwhile.
    for (Ctrl_ObjNinjas* objeto : Clones()) engine::Destroy(objeto->gameObject());
}

std::vector<Ctrl_ObjNinjas*> Ctrl_GameNinjas::Clones() const {
    // The templates wait inactive beside their clones, so only the clones are found.
    std::set<engine::GameObject*> calles;
    // Several templates can share a parent, and the set keeps each parent once; otherwise its
    // clones would be listed once per template and the counts would be too high.
    const auto anotar = [&calles](const engine::Ref<engine::GameObject>& plantilla) {
        if (plantilla && plantilla->transform().parent()) calles.insert(&plantilla->transform().parent()->gameObject());
    };
    std::ranges::for_each(lPosCreacionesPinchos, anotar);
    std::ranges::for_each(lPosCreacionesMonedas, anotar);
    std::vector<Ctrl_ObjNinjas*> clones;
    for (engine::GameObject* calle : calles)
        for (Ctrl_ObjNinjas* objeto : calle->GetComponentsInChildren<Ctrl_ObjNinjas>()) clones.push_back(objeto);
    return clones;
}

int Ctrl_GameNinjas::pinchosEnCalle() const {
    return static_cast<int>(std::ranges::count_if(Clones(), [](const Ctrl_ObjNinjas* objeto) {
        return objeto->gameObject().CompareTag(Ctrl_ObjNinjas::kTagPinchos);
    }));
}

// A coin already picked up can still be on the street as an object, so it is left out of the
// count.
int Ctrl_GameNinjas::monedasEnCalle() const {
    return static_cast<int>(std::ranges::count_if(Clones(), [](const Ctrl_ObjNinjas* objeto) {
        const auto* moneda = objeto->GetComponent<Ctrl_MonedaNinjas>();
        return moneda && !moneda->recogida();
    }));
}

// With 15 of 60 s left the time bar is at 0.25; 5 s into a 20 s extra time the other is at 1 -
// 5/20 = 0.75. A limit of 0 skips that division, while tMax is kept above 0 by Preparar.
void Ctrl_GameNinjas::MostrarTiempo() {
    const float tiempo = std::clamp(tSobra / tMax, 0.0f, 1.0f);
    const float prorroga = tProrrogaMax > 0 ? std::clamp(1 + tSobra / tProrrogaMax, 0.0f, 1.0f) : 0.0f;
    for (const auto& barra : imgTiempo)
        if (barra) barra->fillAmount = tiempo;
    for (const auto& barra : imgProrroga) {
        if (!barra) continue;
        barra->fillAmount = prorroga;
        barra->gameObject().SetActive(enProrroga());
    }
}

// Gives null when the object is unset or has no Ctrl_Ninja, so callers must check.
Ctrl_Ninja* Ctrl_GameNinjas::ninja(Side side) const {
    const engine::Ref<engine::GameObject>& objeto = side == Side::Top ? goNinjaArriba : goNinjaAbajo;
    return objeto ? objeto->GetComponent<Ctrl_Ninja>() : nullptr;
}

nlohmann::json Ctrl_GameNinjas::DumpSection() const {
    nlohmann::json dump = MatchController::DumpSection();
    // Goes negative in extra time, unlike the clamped bar.
    dump["timeLeft"] = tSobra;
    dump["extraTime"] = enProrroga();
    dump["speed"] = vAct;
    dump["spikes"] = pinchosEnCalle();
    dump["coins"] = monedasEnCalle();
    for (const Side side : {Side::Top, Side::Bottom}) {
        const Ctrl_Ninja* corredor = ninja(side);
        // A side without a ninja has no entry at all in the dump, rather than one filled with
        // zeros.
        if (!corredor) continue;
        dump[side == Side::Top ? "ninjaTop" : "ninjaBottom"] = {{"coins", corredor->iMonedas},
                                                                {"spikeHits", corredor->numPinchazos},
                                                                {"low", corredor->abajo},
                                                                {"jumping", corredor->saltando}};
    }
    if (cpuNinja) dump["cpuDecisions"] = cpuNinja->numComprobaciones;
    return dump;
}

}  // namespace duo
