/*
 * Runs a timing bar whose marker bounces between -1 and +1 and scores a tap by its distance from
 * the middle. Start checks the settings and Iniciar sets the marker going; Update then moves
 * valorAct and, at an end, calls NuevoPase, which turns the marker, frees the tap and raises the
 * speed. ObtMovimiento spends the swing's tap, and MostrarPulsacion shows its result. The
 * computer's coroutine taps through the game's ClickLado, which calls back into this bar.
 */
#include "games/turtlerace/ctrl_barra_mov_tortugas.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/turtlerace/ctrl_game_tortugas.hpp"
#include "games/turtlerace/tortugas_look.hpp"

namespace duo {

using namespace tortugas;

namespace {

constexpr float kMargenEfecto = 300;  // the farthest from the bar's middle a tap's effect shows

}  // namespace

void Ctrl_BarraMovTortugas::Start() {
    // The isfinite test also refuses infinity, which the comparison with 0 alone would let
    // through.
    if (!(std::isfinite(velMov) && velMov > 0)) {
        engine::Log::Warn("Barra ", gameObject().name(), ": velMov ", velMov, " no mueve el marcador; se usa ",
                          kVelMovInicial);
        velMov = kVelMovInicial;
    }
    if (iDir != 1 && iDir != -1) {
        engine::Log::Warn("Barra ", gameObject().name(), ": iDir ", iDir, " no es +1 ni -1; se usa ", kDirInicial);
        iDir = kDirInicial;
    }
    valorAct = -1;
    ColocarMarcador();
}

void Ctrl_BarraMovTortugas::Iniciar() {
    moviendo = true;
    numPases_ = 1;
    if (cpuControlled) StartCoroutine(EsperarClickCPU());
}

// With moviendo false, Update returns before it can reach NuevoPase, so no new computer wait
// follows the ones stopped here.
void Ctrl_BarraMovTortugas::Detener() {
    moviendo = false;
    StopAllCoroutines();
}

void Ctrl_BarraMovTortugas::Update() {
    if (!moviendo) return;
    // The clamp turns an overshoot into exactly -1 or 1, which the equality tests below rely on.
    // Testing iDir too keeps a marker that has just turned from turning again if the next frame
    // takes no time.
    valorAct = std::clamp(valorAct + engine::Time::deltaTime() * velMov * static_cast<float>(iDir), -1.0f, 1.0f);
    if ((iDir == -1 && valorAct == -1) || (iDir == 1 && valorAct == 1)) NuevoPase();
    ColocarMarcador();
}

void Ctrl_BarraMovTortugas::NuevoPase() {
    movidoEstePase = false;
    iDir = -iDir;
    ++numPases_;
    if (engine::Image* marca = imgMarca.get()) marca->gameObject().SetActive(false);
    if (engine::Image* marcador = imgMov.get()) marcador->color = look::kMarcador;
    AumentarVelocidad();
}

void Ctrl_BarraMovTortugas::AumentarVelocidad() {
    // The gain shrinks as the speed grows: 0.8 becomes 0.88, 2.5 becomes 2.625, and from 4 on
    // nothing changes.
    if (velMov < 2)
        velMov *= 1.1f;
    else if (velMov < 3)
        velMov *= 1.05f;
    else if (velMov < 4)
        velMov *= 1.02f;
    // Comes after the speed change because the wait is worked out from velMov.
    if (cpuControlled) StartCoroutine(EsperarClickCPU());
}

float Ctrl_BarraMovTortugas::ObtMovimiento() {
    if (movidoEstePase) return 0;
    movidoEstePase = true;
    // Squaring rewards the middle: at valorAct 0.5 a tap earns 25 + 100 x 0.25 = 50, and earning
    // more than 100 takes a marker within about 0.13 of the middle.
    const float cerca = 1 - std::abs(valorAct);
    return kAvanceMinimo + kAvanceExtra * cerca * cerca;
}

engine::Co Ctrl_BarraMovTortugas::EsperarClickCPU() {
    // The bar is 2 units long, so at speed 0.8 a swing takes 2.5 s and a draw of 0.5 waits 1.25 s.
    co_await engine::WaitForSeconds(engine::Random::Range(minEsperaCpu, maxEsperaCpu) * 2 / velMov);
    while (game && game->pausado()) co_await engine::NextFrame();
    if (game) game->ClickLado(2, true);  // the computer plays side 2
}

void Ctrl_BarraMovTortugas::ColocarMarcador() {
    engine::Image* marcador = imgMov.get();
    if (!marcador) return;
    engine::Transform& t = marcador->transform();
    glm::vec3 at = t.localPosition();
    at.x = valorAct * movX;
    t.SetLocalPosition(at);
}

// Reads valorAct again to place the mark, so it must be called before Update moves the marker on
// from the tap.
void Ctrl_BarraMovTortugas::MostrarPulsacion(float movimiento, bool perfecto) {
    const float x = valorAct * movX;
    const auto enMarcador = [](engine::GameObject& object, float enX) {
        glm::vec3 at = object.transform().localPosition();
        at.x = enX;
        object.transform().SetLocalPosition(at);
    };
    if (engine::Image* marca = imgMarca.get()) {
        marca->color = perfecto ? look::kMarcaPerfecta : look::kMarcaNormal;
        enMarcador(marca->gameObject(), x);
        marca->gameObject().SetActive(true);
    }
    if (engine::Image* marcador = imgMov.get()) marcador->color = look::kMarcadorGastado;
    std::string avance = "+";
    avance += std::to_string(std::lround(movimiento));
    if (engine::Text* texto = (perfecto ? txtAvancePerfecto : txtAvanceNormal).get()) texto->text = avance;
    if (engine::GameObject* efecto = (perfecto ? goPartPerfecto : goPartNormal).get()) {
        enMarcador(*efecto, std::clamp(x, -kMargenEfecto, kMargenEfecto));  // its label stays on the screen
        ui::Replay(*efecto);
    }
    if (engine::GameObject* pulsado = goPulsado.get()) ui::Replay(*pulsado);
}

}  // namespace duo
