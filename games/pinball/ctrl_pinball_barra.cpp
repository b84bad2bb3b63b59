/*
 * Turns one flipper between its rest and raised angles. Update decides each frame whether it is
 * pressed, from a key, a finger or the computer's choice, and leaves the answer in pulsado and
 * subiendo; FixedUpdate reads those two flags each physics step and sets the body's angular
 * velocity. The computer's choice rests on the ball's distance to the arm and on two timed
 * coroutines that limit how often it flips. ConfigurarAngulos has to run before any swing, since
 * it fixes the turning sense that FixedUpdate works with.
 */
#include "games/pinball/ctrl_pinball_barra.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "frame/palette.hpp"
#include "games/pinball/ctrl_game_pinball.hpp"
#include "games/pinball/ctrl_pinball_bola.hpp"
#include "games/pinball/pinball_table.hpp"
#include "match/sides.hpp"

namespace duo {

namespace {

constexpr float kToleranciaAngulo = 1e-3f;  // degrees: an end reached up to rounding counts as reached

}  // namespace

// Adds or takes off whole turns: -50 becomes 310 and 360 becomes 0. The second loop also catches a
// tiny negative angle that rounds to exactly 360 once a turn is added.
float Ctrl_PinballBarra::NormalizarAngulo(float z) {
    while (z < 0) z += 360;
    while (z >= 360) z -= 360;
    return z;
}

void Ctrl_PinballBarra::Awake() {
    body = GetComponent<engine::Rigidbody2D>();
    ConfigurarAngulos(anguloIni, anguloMax);
    anguloAct = NormalizarAngulo(body ? body->rotation() : 0);
}

void Ctrl_PinballBarra::ConfigurarAngulos(float ini, float max) {
    const auto inRange = [](float a) { return std::isfinite(a) && a >= 0 && a < 360; };
    // 310 to 210 is 100 degrees apart and passes; 350 to 10 is 340 apart, so its short way crosses
    // 0 and it is refused. Exactly 180 is accepted.
    const bool valid = inRange(ini) && inRange(max) && ini != max && std::abs(max - ini) <= 180;
    if (!valid) {
        engine::Log::Warn("Flipper '", gameObject().name(), "': angles ", ini, " -> ", max,
                          " make no swing within [0, 360) whose short way avoids 0/360; using ", kAnguloIniDefecto,
                          " -> ", kAnguloMaxDefecto);
        ini = kAnguloIniDefecto;
        max = kAnguloMaxDefecto;
    }
    anguloIni = ini;
    anguloMax = max;
    // The default swing from 310 to 210 gives -1.
    dir = max > ini ? 1 : -1;
}

void Ctrl_PinballBarra::Start() {
    CPUcontrol = posArriba && ctrlGame && ctrlGame->solo();
    if (imgBoton) IluminarBoton();
}

bool Ctrl_PinballBarra::EnJuego() const { return ctrlGame && ctrlGame->BolaEnJuego(); }

void Ctrl_PinballBarra::Reiniciar() {
    pulsado = subiendo = false;
    // The flags above are cleared even without a body; only the placing needs one.
    if (!body) return;
    body->SetAngularVelocity(0);
    body->SetRotation(anguloIni);
    anguloAct = anguloIni;
}

void Ctrl_PinballBarra::Update() {
    // Kept so that the sound and the button light follow a change of state rather than every frame
    // of a long press.
    const bool antes = pulsado;
    if (!EnJuego()) {
        pulsado = subiendo = false;
    } else if (CPUcontrol) {
        // subiendo is also read inside CPUDebePulsar, so a flip the computer has begun goes on
        // until FixedUpdate clears the flag at the raised angle.
        pulsado = subiendo = CPUDebePulsar();
    } else {
        pulsado = PulsadoPorJugador();
        // Letting go does not clear subiendo, which is how a short tap still completes the swing.
        if (pulsado) subiendo = true;
    }
    if (!antes && pulsado && ctrlGame) ctrlGame->SonidoBarra();
    if (antes != pulsado && imgBoton) IluminarBoton();
}

bool Ctrl_PinballBarra::PulsadoPorJugador() const {
    if (tecla != engine::KeyCode::None && engine::Input::GetKey(tecla)) return true;
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled &&
            TouchDentroArea(touch))
            return true;
    return false;
}

bool Ctrl_PinballBarra::TouchDentroArea(const engine::Touch& touch) const {
    const HalfScreen mitades(objCentro, kMargenCentro);
    if (!mitades.Contains(posArriba ? Side::Top : Side::Bottom, touch.position)) return false;
    const engine::Camera* camera = engine::Camera::main();
    const float centroX = camera && objCentro ? camera->WorldToScreenPoint(objCentro->transform().position()).x
                                              : engine::kScreenWidth / 2;
    // A touch exactly on the centre presses neither side.
    return posIzquierda ? touch.position.x < centroX : touch.position.x > centroX;
}

float Ctrl_PinballBarra::DistanciaBola() const {
    // An infinite distance is never below distMaxIA, so without a ball the computer starts no
    // flip.
    if (!ctrlGame || !ctrlGame->bola) return std::numeric_limits<float>::infinity();
    const glm::vec2 pivote = body ? body->position() : glm::vec2(transform().position());
    const float angulo = body ? body->rotation() : 0;
    const glm::vec2 punta = pivote + pinball::Direction(angulo) * (brazoLocal * largo);
    const glm::vec2 bola(ctrlGame->bola->transform().position());
    const glm::vec2 brazo = punta - pivote;
    // t is how far along the arm the nearest point lies, from 0 at the pivot to 1 at the tip. With
    // the pivot at the origin and a 1.7 arm along +x, a ball at (0.85, 1) gives t 0.5 and distance
    // 1; one at (3, 0) is clamped to t 1, distance 1.3. largo must not be 0, as the arm's squared
    // length is the divisor.
    const float t = std::clamp(glm::dot(bola - pivote, brazo) / glm::dot(brazo, brazo), 0.0f, 1.0f);
    return glm::length(bola - (pivote + t * brazo));
}

bool Ctrl_PinballBarra::CPUDebePulsar() {
    const float d = DistanciaBola();
    // Goes on only if a new flip may start or one is still rising.
    if (!(d < distMaxIA && cpuPuedeActivar) && !subiendo) return false;
    // The two timers of this flip are already running, so no second pair is started.
    if (CPURecienActivado) return true;
    // After 0.1 s new flips are barred, which releases the flipper unless it is still rising; at
    // 0.2 s the bar is lifted. The default swing takes 100 / 750, about 0.13 s, so at normal time
    // scale the rise outlasts the first timer.
    StartCoroutine(EsperarYActivarCPU(0.1f, false));
    StartCoroutine(EsperarYActivarCPU(0.2f, true));
    CPURecienActivado = true;
    return true;
}

engine::Co Ctrl_PinballBarra::EsperarYActivarCPU(float t, bool activar) {
    co_await engine::WaitForSecondsRealtime(t);
    cpuPuedeActivar = activar;
    if (activar) {
        CPURecienActivado = false;
        distMaxIA = engine::Random::Range(distMinIA, distMaxIAMax);
    }
}

void Ctrl_PinballBarra::FixedUpdate() {
    if (!body) return;
    const float crudo = body->rotation();
    anguloAct = NormalizarAngulo(crudo);
    if (anguloAct != crudo) body->SetRotation(anguloAct);
    // Degrees left to the end the flipper heads for, in the sense it turns to get there; it lands on
    // the end exactly rather than overshooting by up to a step's turn.
    const float dt = engine::Time::deltaTime();
    const bool subir = pulsado || subiendo;
    const float sentido = static_cast<float>(subir ? dir : -dir);
    // Positive while there is still a way to go, in either sense: raising from 310 to 210 gives
    // (210 - 310) x -1 = 100, and falling back gives (310 - 210) x 1 = 100.
    const float resto = ((subir ? anguloMax : anguloIni) - anguloAct) * sentido;
    if (resto > kToleranciaAngulo) {
        // The last step is slowed to fit: at a 0.02 s step full speed turns 15 degrees, so with 6
        // left the speed becomes 6 / 0.02 = 300.
        body->SetAngularVelocity(sentido * std::min(velRotacion, resto / dt));
    } else {
        // If the press is still held, pulsado alone keeps the flipper up from here on.
        if (subir) subiendo = false;
        body->SetAngularVelocity(0);
    }
}

void Ctrl_PinballBarra::IluminarBoton() {
    const engine::Color base = posArriba ? palette::kTop : palette::kBottom;
    imgBoton->color = base.WithAlpha(pulsado ? 0.75f : 0.28f);
}

}  // namespace duo
