#include "games/pingpong/pingpong_clips.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "games/pingpong/ctrl_pala_ping_pong.hpp"
#include "games/pingpong/ctrl_pelota_ping_pong.hpp"

namespace duo::pingpong {

namespace {

using engine::AnimationClip;
using engine::Interpolation;
using engine::Key;
using glm::vec3;

constexpr float kAlturaGolpe = 2.5f;   // the ball's height where it is struck
constexpr float kCumbreIda = 6.0f;     // the top of the arc over the net
constexpr float kCumbreVuelta = 3.5f;  // the top of the arc after the bounce
constexpr float kMomentoCumbreVuelta = 1.3f;
constexpr float kPasoMuestras = 0.05f;

// The ball's height (fAltura) along a flight, at clip time t: two arcs that meet the table at the bounce.
float AlturaVuelo(float t) {
    if (t <= kVueloBote) {
        // One arc from the stroke's height over the net down to the bounce.
        const float cumbre = kVueloBote / (1 + std::sqrt(kCumbreIda / (kCumbreIda - kAlturaGolpe)));
        const float k = (kCumbreIda - kAlturaGolpe) / (cumbre * cumbre);
        return std::max(0.0f, kCumbreIda - k * (t - cumbre) * (t - cumbre));
    }
    const float subida = kMomentoCumbreVuelta - kVueloBote;
    const float k = kCumbreVuelta / (subida * subida);
    const float d = t - kMomentoCumbreVuelta;
    return std::max(0.0f, kCumbreVuelta - k * d * d);
}

// Every track of a flight is in the rest clip too, so entering "Reposo" puts back all a flight changed.
std::function<void(const float&)> AlturaDe(Ctrl_PelotaPingPong& pelota) {
    engine::Ref<Ctrl_PelotaPingPong> ref(pelota);
    return [ref](const float& h) {
        if (ref) ref->fAltura = h;
    };
}

std::function<void(const float&)> OpacidadDe(engine::Image& imagen) {
    engine::Ref<engine::Image> ref(imagen);
    return [ref](const float& a) {
        if (ref) ref->color.a = a;
    };
}

std::shared_ptr<AnimationClip> Reposo(Ctrl_PelotaPingPong& pelota, engine::GameObject& bola, engine::Image& imagen) {
    auto clip = std::make_shared<AnimationClip>("Reposo", 1.0f, true);
    clip->LocalPosition(bola, {{0, vec3(0)}});
    clip->Float({{0, kAlturaGolpe}, {0.5f, kAlturaGolpe + 0.8f}, {1.0f, kAlturaGolpe}}, AlturaDe(pelota),
                Interpolation::Smooth);
    clip->Float({{0, 1}}, OpacidadDe(imagen));
    if (pelota.imgSombra) clip->Float({{0, 1}}, OpacidadDe(*pelota.imgSombra));
    return clip;
}

std::shared_ptr<AnimationClip> Vuelo(const std::string& nombre, Ctrl_PelotaPingPong& pelota, engine::GameObject& bola,
                                     engine::Image& imagen, glm::vec2 hacia) {
    auto clip = std::make_shared<AnimationClip>(nombre, kVueloFin);
    // Even speed over the table, on past the receiver's place after the window.
    const vec3 llegada(hacia, 0);
    clip->LocalPosition(bola,
                        {{0, vec3(0)}, {kVueloLlegada, llegada}, {kVueloFin, llegada * (kVueloFin / kVueloLlegada)}});
    // The arc sampled densely, with a key exactly at the bounce so the ball really touches the table.
    std::vector<Key<float>> alturas{{kVueloBote, 0}, {kVueloFin, AlturaVuelo(kVueloFin)}};
    for (int i = 0; static_cast<float>(i) * kPasoMuestras < kVueloFin; ++i) {
        const float t = static_cast<float>(i) * kPasoMuestras;
        if (std::abs(t - kVueloBote) > 1e-3f) alturas.push_back({t, AlturaVuelo(t)});
    }
    std::sort(alturas.begin(), alturas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    clip->Float(std::move(alturas), AlturaDe(pelota));
    // Past the window the ball drops off the table's end and out of sight, its shadow with it.
    clip->Float({{0, 1}, {kVueloCierra, 1}, {kVueloFin, 0}}, OpacidadDe(imagen));
    if (pelota.imgSombra) clip->Float({{0, 1}, {kVueloCierra, 1}, {kVueloFin, 0}}, OpacidadDe(*pelota.imgSombra));

    engine::Ref<Ctrl_PelotaPingPong> ref(pelota);
    const auto llamar = [ref](void (Ctrl_PelotaPingPong::*paso)()) {
        return [ref, paso] {
            if (ref) (ref.get()->*paso)();
        };
    };
    const auto ventana = [ref](bool abierta) {
        return [ref, abierta] {
            if (ref) ref->SetPosibleDar(abierta);
        };
    };
    clip->Event(0, ventana(false));
    clip->Event(kVueloAviso, llamar(&Ctrl_PelotaPingPong::MomentoActivar));
    clip->Event(kVueloBote, llamar(&Ctrl_PelotaPingPong::Botar));
    clip->Event(kVueloAbre, ventana(true));
    clip->Event(kVueloCierra, ventana(false));
    clip->Event(kVueloFin, llamar(&Ctrl_PelotaPingPong::PelotaFallada));
    return clip;
}

}  // namespace

void AnimarPelota(Ctrl_PelotaPingPong& pelota, glm::vec2 haciaCruzada, glm::vec2 haciaRecta) {
    engine::Image* imagen = pelota.imgBola.get();
    if (!imagen) return;
    engine::GameObject& bola = imagen->gameObject();
    auto& animator = pelota.gameObject().AddComponent<engine::Animator>();
    animator.AddParameter("cruzada", engine::ParameterType::Trigger)
        .AddParameter("recta", engine::ParameterType::Trigger)
        .AddParameter("velocidad", engine::ParameterType::Float, 1);
    animator.AddState("Reposo", Reposo(pelota, bola, *imagen))
        .AddState("Cruzada", Vuelo("Cruzada", pelota, bola, *imagen, haciaCruzada), 1, "velocidad")
        .AddState("Recta", Vuelo("Recta", pelota, bola, *imagen, haciaRecta), 1, "velocidad");
    animator.AddTransition("Reposo", "Cruzada", {{"cruzada"}}).AddTransition("Reposo", "Recta", {{"recta"}});
}

void AnimarPala(Ctrl_PalaPingPong& pala, engine::GameObject& swing) {
    auto quieto = std::make_shared<AnimationClip>("Quieto", 0.1f);
    quieto->LocalEuler(swing, {{0, vec3(0)}});
    quieto->LocalScale(swing, {{0, vec3(1)}});

    auto golpe = std::make_shared<AnimationClip>("Golpe", kGolpeFin);
    // A wind-up to one side, the blade straight at the ball at the hitting moment, the follow-through.
    golpe->LocalEuler(
        swing,
        {{0, vec3(0)}, {0.04f, {0, 0, 40}}, {kGolpeMomento, vec3(0)}, {0.17f, {0, 0, -35}}, {kGolpeFin, vec3(0)}},
        Interpolation::Smooth);
    golpe->LocalScale(swing, {{0, vec3(1)}, {kGolpeMomento, vec3(1.18f, 1.18f, 1)}, {kGolpeFin, vec3(1)}});
    engine::Ref<Ctrl_PalaPingPong> ref(pala);
    golpe->Event(kGolpeMomento, [ref] {
        if (ref) ref->GolpeMomento();
    });
    golpe->Event(kGolpeFin, [ref] {
        if (ref) ref->TerminarGolpe();
    });

    auto& animator = pala.gameObject().AddComponent<engine::Animator>();
    animator.AddParameter("golpe", engine::ParameterType::Trigger);
    animator.AddState("Quieto", quieto).AddState("Golpe", golpe);
    animator.AddTransition("Quieto", "Golpe", {{"golpe"}}).AddTransition("Golpe", "Quieto", {}, true, 1);
}

void AnimarEfectoGolpe(engine::GameObject& efecto, engine::Image& anillo, const std::vector<engine::Image*>& chispas) {
    constexpr float kDuracion = 0.45f;
    constexpr float kRadioChispas = 85;
    auto clip = std::make_shared<AnimationClip>("Destello", kDuracion);
    clip->LocalScale(anillo.gameObject(), {{0, vec3(0.4f, 0.4f, 1)}, {kDuracion, vec3(1.6f, 1.6f, 1)}});
    clip->Float({{0, 1}, {kDuracion * 0.4f, 0.9f}, {kDuracion, 0}}, OpacidadDe(anillo));
    for (std::size_t i = 0; i < chispas.size(); ++i) {
        const float angulo = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(chispas.size());
        const vec3 fuera(std::cos(angulo) * kRadioChispas, std::sin(angulo) * kRadioChispas, 0);
        clip->LocalPosition(chispas[i]->gameObject(), {{0, vec3(0)}, {kDuracion, fuera}}, Interpolation::Smooth);
        clip->Float({{0, 1}, {kDuracion * 0.5f, 1}, {kDuracion, 0}}, OpacidadDe(*chispas[i]));
    }
    efecto.AddComponent<engine::Animator>().AddState("Destello", clip);
}

}  // namespace duo::pingpong
