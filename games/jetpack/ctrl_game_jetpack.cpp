/*
 * Runs a match on two lanes. Fingers and the computer leave a thrust request per player, and each
 * frame turns the requests into flames and forces, then moves the clock and the backgrounds.
 * Preparar has to come before IniciarJuego, as it settles the duration and whether the computer
 * plays; IniciarJuego then starts the coroutines that create mines, coins and missiles until the
 * match ends. Points change only during play, and the clock compares them to decide between ending
 * and extra time.
 */
#include "games/jetpack/ctrl_game_jetpack.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/palette.hpp"
#include "games/jetpack/ctrl_detector_ia_jetpack.hpp"
#include "games/jetpack/ctrl_fondo_jetpack.hpp"
#include "games/jetpack/ctrl_jetpack_usuario.hpp"
#include "games/jetpack/ctrl_mina_jetpack.hpp"
#include "games/jetpack/ctrl_misil_jetpack.hpp"
#include "games/jetpack/ctrl_moneda_jetpack.hpp"
#include "games/jetpack/ctrl_pack_monedas_jetpack.hpp"
#include "games/jetpack/jetpack_layout.hpp"
#include "match/banner.hpp"

namespace duo {

namespace {

// A copy of a lane's template in the template's own parent, active.
engine::GameObject* Copiar(const engine::Ref<engine::GameObject>& plantilla) {
    if (!plantilla) return nullptr;
    engine::GameObject* copia = engine::Instantiate(*plantilla, plantilla->transform().parent());
    // Preparar switches the templates off, while a copy has to be live at once.
    if (copia) copia->SetActive(true);
    return copia;
}

// A lane is known only as the parent of its mine template, so without that template it gets no
// coins or missiles either.
engine::Transform* Carril(const engine::Ref<engine::GameObject>& plantilla) {
    return plantilla ? plantilla->transform().parent() : nullptr;
}

// Acts only on a change of state, so it can be called every frame without restarting the
// particles.
void Llama(engine::ParticleSystem* llama, bool encendida) {
    if (!llama) return;
    if (encendida && !llama->isPlaying()) llama->Play();
    if (!encendida && llama->isPlaying()) llama->Stop();
}

}  // namespace

void Ctrl_GameJetpack::Awake() { Instance = this; }

void Ctrl_GameJetpack::OnDestroy() {
    // Another controller may have taken Instance by now; clearing it regardless would lose that
    // one.
    if (Instance == this) Instance = nullptr;
}

void Ctrl_GameJetpack::Preparar() {
    Llama(partJetP1.get(), false);
    Llama(partJetP2.get(), false);
    for (const auto* plantilla : {&pfMinaP1, &pfMinaP2, &pfAvisoP1, &pfAvisoP2})
        if (*plantilla) (*plantilla)->SetActive(false);
    // The negated test also catches NaN. Infinity needs its own test, as the time left is later
    // divided by tMax and cast to int for the display.
    if (!(tMax > 0) || !std::isfinite(tMax)) {
        engine::Log::Warn("Ctrl_GameJetpack: tMax ", tMax, " is not above 0; using ", kTMaxPorDefecto);
        tMax = kTMaxPorDefecto;
    }
    if (pfPackMonedas.empty()) engine::Log::Warn("Ctrl_GameJetpack: no coin formations; playing without coins");
    tRestante = tMax;
    // Fixed here for the match; PrepararCpu and the filter in Acepta both depend on it.
    modoCPU = solo();
    if (usuarioCPU) usuarioCPU->PrepararCpu(modoCPU);
    MostrarTiempo();
}

void Ctrl_GameJetpack::IniciarJuego() {
    // A second call would start a second set of loops and double everything they create.
    if (bucles_) return;
    bucles_ = true;
    StartCoroutine(LoopCrearMinas());
    StartCoroutine(LoopCrearMonedas());
    StartCoroutine(LoopCrearMisiles());
    if (modoCPU && usuarioCPU) usuarioCPU->ActivarCpu();
}

// Player 1 is always a person, player 2 the computer in solo. So in solo (2, true) and (1, false)
// pass, while (2, false) and (1, true) are refused; with two players any call with cpu set is
// refused.
bool Ctrl_GameJetpack::Acepta(int iPlayer, bool cpu) const {
    if (iPlayer != 1 && iPlayer != 2) return false;
    const bool delCpu = iPlayer == 2 && modoCPU;
    return delCpu == cpu;
}

// Only records the request, which holds until SoltarImpulso; Impulsar turns it into thrust.
// Repeated calls change nothing.
void Ctrl_GameJetpack::ClickImpulso(int iPlayer, bool cpu) {
    if (Acepta(iPlayer, cpu)) pedido_[Indice(iPlayer)] = true;
}

void Ctrl_GameJetpack::SoltarImpulso(int iPlayer, bool cpu) {
    if (Acepta(iPlayer, cpu)) pedido_[Indice(iPlayer)] = false;
}

void Ctrl_GameJetpack::ActualizarPartida() {
    // Fingers are read before Impulsar so that a touch gives thrust in the same frame. Both run
    // before the start too, which keeps requests current and flames off.
    LeerDedos();
    Impulsar();
    if (!iniciado()) return;
    const float dt = engine::Time::deltaTime();
    // The push is weighted by the frame's length, so the pushes of one second add up to the same
    // total at any frame rate. Player 2 is pushed the opposite way.
    if (jetpackP1 && bodyP1) bodyP1->AddForce({0, fuerzaEmpuje * dt});
    if (jetpackP2 && bodyP2) bodyP2->AddForce({0, -fuerzaEmpuje * dt});
    Reloj(dt);
    for (Ctrl_FondoJetpack* fondo : {fondoP1.get(), fondoP2.get()})
        if (fondo) fondo->Avanzar(fVelocidad * dt);
}

void Ctrl_GameJetpack::LeerDedos() {
    const HalfScreen mitades(imgCentro, jetpack::kMargenCentro);
    const auto toques = engine::Input::touches();
    for (int iPlayer : {1, 2}) {
        // In solo the second request belongs to the computer, so no finger is read for it.
        if (iPlayer == 2 && modoCPU) continue;
        const bool sostenido = dedos_[Indice(iPlayer)].Update(toques, mitades) != nullptr;
        if (sostenido)
            ClickImpulsoBot(iPlayer);
        else
            SoltarImpulsoBot(iPlayer);
    }
}

// Requests outlive the pauses in play: a finger already down at the start thrusts from the first
// frame. A player's help disappears at their own first thrust.
void Ctrl_GameJetpack::Impulsar() {
    const bool enJuego = iniciado();
    jetpackP1 = enJuego && pedido_[0];
    jetpackP2 = enJuego && pedido_[1];
    Llama(partJetP1.get(), jetpackP1);
    Llama(partJetP2.get(), jetpackP2);
    if (jetpackP1 && goAyudaP1) goAyudaP1->SetActive(false);
    if (jetpackP2 && goAyudaP2) goAyudaP2->SetActive(false);
}

// At zero, 7 to 5 ends the match and 5 to 5 opens extra time. tRestante then stays at 0, so the
// first test ends the match on the first frame in which the points differ.
void Ctrl_GameJetpack::Reloj(float dt) {
    tRestante = std::max(0.0f, tRestante - dt);
    const bool iguales = PuntosAbajo() == PuntosArriba();
    if (tRestante <= 0 && !iguales) {
        // Shown before ending so that the display does not stop short of zero.
        MostrarTiempo();
        TerminarPartida();
        return;
    }
    if (tRestante <= 0) {
        if (!prorroga_) {
            // The frame that opens extra time only announces it; its time counts from the next
            // frame.
            prorroga_ = true;
            engine::Log::Info("Prorroga con ", PuntosAbajo(), " a ", PuntosArriba());
            if (aviso) aviso->ShowKey("jetpack_prorroga", palette::kAccent);
        } else {
            tProrroga_ = std::min(tProrrogaMax, tProrroga_ + dt);
        }
        // Reached only with level points, so running out of extra time is a draw.
        if (tProrroga_ >= tProrrogaMax) TerminarPartida();
    }
    MostrarTiempo();
}

void Ctrl_GameJetpack::MostrarTiempo() {
    const float queda = prorroga_ ? std::max(0.0f, tProrrogaMax - tProrroga_) : tRestante;
    const float total = prorroga_ ? tProrrogaMax : tMax;
    if (engine::Image* barra = imgTiempo.get()) {
        barra->fillAmount = total > 0 ? std::clamp(queda / total, 0.0f, 1.0f) : 0;
        barra->color = prorroga_ ? colorProrroga : colorTiempo;
    }
    std::string segundos = prorroga_ ? "+" : "";
    // Rounded up, so 0.2 s left still reads 1 and 0 appears only when no time remains. In extra
    // time 12.3 s reads "+13".
    segundos += std::to_string(static_cast<int>(std::ceil(queda)));
    for (engine::Text* texto : {txtTiempoP1.get(), txtTiempoP2.get()})
        if (texto) {
            texto->text = segundos;
            texto->color = prorroga_ ? colorProrroga : colorTiempo;
        }
}

void Ctrl_GameJetpack::AddPunto(int iJugador) {
    if (!iniciado() || (iJugador != 1 && iJugador != 2)) return;
    SumarPunto(Lado(iJugador));
}

// The explosion sounds for any player number, but only 1 and 2 lose points. The total stops at
// zero: 12 becomes 7, and 3 becomes 0.
void Ctrl_GameJetpack::QuitarPuntos(int iJugador) {
    if (!iniciado()) return;
    PlayEffect(audio_explosion);
    if (iJugador != 1 && iJugador != 2) return;
    const Side lado = Lado(iJugador);
    SetPuntos(lado, std::max(0, puntos(lado) - 5));
}

// The music stops even on a repeated call; the rest runs once. The characters are frozen and the
// flames put out before Terminar announces the result.
void Ctrl_GameJetpack::TerminarPartida() {
    DetenerMusica(true);
    if (terminado()) return;
    engine::Log::Info("Fin de la partida: ", PuntosAbajo(), " a ", PuntosArriba());
    CongelarPersonajes();
    jetpackP1 = jetpackP2 = false;
    Llama(partJetP1.get(), false);
    Llama(partJetP2.get(), false);
    Terminar(PuntosAbajo() == PuntosArriba() ? Desenlace::Empate : Desenlace::PorPuntos);
}

// Clearing the velocity stops the present motion, and the constraints keep later forces from
// starting it again.
void Ctrl_GameJetpack::CongelarPersonajes() {
    for (engine::Rigidbody2D* body : {bodyP1.get(), bodyP2.get()}) {
        if (!body) continue;
        body->SetVelocity({0, 0});
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    }
}

// Also returns when the match has ended, so each loop checks terminado() before creating anything.
engine::Co Ctrl_GameJetpack::EsperarJuego() {
    while (!iniciado() && !terminado()) co_await engine::NextFrame();
}

// The first mines come as soon as play is on. The integer Range leaves out its upper bound, as the
// index in CrearMonedas needs, so the gaps are 3 or 4 whole seconds.
engine::Co Ctrl_GameJetpack::LoopCrearMinas() {
    for (;;) {
        co_await EsperarJuego();
        if (terminado()) co_return;
        CrearMinas();
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(3, 5)));
    }
}

engine::Co Ctrl_GameJetpack::LoopCrearMonedas() {
    for (;;) {
        co_await EsperarJuego();
        if (terminado()) co_return;
        CrearMonedas();
        co_await engine::WaitForSeconds(engine::Random::Range(1.5f, 2.0f));
    }
}

engine::Co Ctrl_GameJetpack::LoopCrearMisiles() {
    // Holds back the first missiles by 3 or 4 s, counted from IniciarJuego; later gaps are 6, 7 or
    // 8 s.
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(3, 5)));
    for (;;) {
        co_await EsperarJuego();
        if (terminado()) co_return;
        CrearMisiles();
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(6, 9)));
    }
}

// Both lanes get their mine in the same call, moving at the speed the backgrounds scroll by.
void Ctrl_GameJetpack::CrearMinas() {
    for (const auto* plantilla : {&pfMinaP1, &pfMinaP2})
        if (engine::GameObject* copia = Copiar(*plantilla))
            if (auto* mina = copia->GetComponent<Ctrl_MinaJetpack>()) mina->fVel = fVelocidad;
}

void Ctrl_GameJetpack::CrearMonedas() {
    // With no formations the draw below would index an empty vector.
    if (pfPackMonedas.empty()) return;
    // The mine templates serve only to find the lanes. Each lane draws its own formation, so the
    // two may differ.
    for (const auto* plantilla : {&pfMinaP1, &pfMinaP2}) {
        engine::Transform* carril = Carril(*plantilla);
        const engine::PrefabRef& pack =
            pfPackMonedas[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pfPackMonedas.size())))];
        if (!carril || !pack) continue;
        if (auto* monedas = engine::Instantiate(pack, carril).GetComponent<Ctrl_PackMonedasJetpack>())
            monedas->fVel = fVelocidad;
    }
}

void Ctrl_GameJetpack::CrearMisiles() {
    PlayEffect(audio_aviso);
    const std::array<const engine::Ref<engine::GameObject>*, 2> minas{&pfMinaP1, &pfMinaP2};
    const std::array<const engine::Ref<engine::GameObject>*, 2> avisos{&pfAvisoP1, &pfAvisoP2};
    for (std::size_t i = 0; i < 2; ++i) {
        engine::Transform* carril = Carril(*minas[i]);
        if (!carril || !pfMisil) continue;
        auto* misil = engine::Instantiate(pfMisil, carril).GetComponent<Ctrl_MisilJetpack>();
        if (!misil) continue;
        misil->fVel = 4 * fVelocidad;
        // The height has to be drawn before the warning sign is placed, as the sign copies alturaY
        // to show where the missile will pass.
        misil->AleatorizarAltura();
        if (engine::GameObject* senal = Copiar(*avisos[i])) {
            const float x = (*avisos[i])->transform().localPosition().x;  // a copy starts at its prefab's pose
            senal->transform().SetLocalPosition({x, misil->alturaY, 0});
            engine::Destroy(*senal, kVidaAviso);
        }
    }
    // One launch sound serves both lanes, so it is started outside the loop.
    StartCoroutine(EsperarSonidoCohete());
}

engine::Co Ctrl_GameJetpack::EsperarSonidoCohete() {
    co_await engine::WaitForSeconds(kEsperaCohete);
    // The match may have ended during the wait, and the sound should not play over the result.
    if (!terminado()) PlayEffect(audio_misil);
}

nlohmann::json Ctrl_GameJetpack::DumpSection() const {
    nlohmann::json dump = MatchController::DumpSection();
    dump["timeLeft"] = tRestante;
    dump["extraTime"] = prorroga_;
    dump["extraTimePlayed"] = tProrroga_;
    dump["thrust"] = {jetpackP1, jetpackP2};
    dump["cpu"] = modoCPU;
    nlohmann::json alturas = nlohmann::json::array();
    // A missing character counts as 0, so the first height is always player 1's and the second
    // player 2's.
    for (const auto* usuario : {&usuarioP1, &usuarioCPU})
        alturas.push_back(*usuario ? (*usuario)->transform().localPosition().y : 0.0f);
    dump["heights"] = alturas;
    // The object counts need a current engine; without one these keys are left out rather than set
    // to zero.
    if (engine::Engine::HasCurrent()) {
        const engine::Engine& motor = engine::Engine::Current();
        dump["mines"] = motor.FindComponents<Ctrl_MinaJetpack>().size();
        dump["coins"] = motor.FindComponents<Ctrl_MonedaJetpack>().size();
        dump["missiles"] = motor.FindComponents<Ctrl_MisilJetpack>().size();
    }
    if (modoCPU && usuarioCPU) {
        nlohmann::json zonas = nlohmann::json::array();
        // Missing zones are skipped, so a position in this list need not match the one in
        // lDetectoresCPU.
        for (const auto& zona : usuarioCPU->lDetectoresCPU)
            if (zona) zonas.push_back(zona->iPuntos);
        dump["cpuZones"] = zonas;
        dump["cpuTarget"] = usuarioCPU->alturaObjCPU;
    }
    return dump;
}

}  // namespace duo
