// A robot: its body, its model (tracks, chassis, plough, cabin, eyes), its animation and its effects.
#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics3d/box_collider.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/sumo/ctrl_game_sumo.hpp"
#include "games/sumo/ctrl_luchador_sumo.hpp"
#include "games/sumo/ctrl_sumo_caida.hpp"
#include "games/sumo/sumo_builders.hpp"
#include "games/sumo/sumo_look.hpp"
#include "games/sumo/sumo_sounds.hpp"
#include "match/table_parts.hpp"

namespace duo::sumo {
namespace {

using engine::GameObject;
using engine::MeshKind;

// The body (see Ctrl_LuchadorSumo's notes on the tuning).
constexpr float kMasa = 4;
constexpr float kArrastre = 0.6f;
constexpr float kArrastreGiro = 3;
// The robot's own material adds no friction, so slowing its slide is left to the drag above; the
// bounciness lets two robots rebound when they clash.
constexpr engine::PhysicsMaterial kMaterialRobot{.friction = 0, .bounciness = 0.4f};
// The size the model's pieces are laid out for, scaled to the body's.
constexpr float kLadoModelo = 1.2f;
constexpr float kAltoModelo = 0.7f;

// Moves a colour towards white: t = 0 leaves it as it is, t = 1 gives plain white.
Color Aclarar(Color c, float t) { return Color::Lerp(c, Color::White(), t); }

// Returns the renderer so that the caller can still turn the piece or swap its material.
engine::MeshRenderer& Pieza(engine::Transform& padre, const std::string& nombre, MeshKind forma, glm::vec3 en,
                            glm::vec3 tam, Color color) {
    return AddMesh(padre, nombre, en, forma, tam, color, kOrdenRobots);
}

// The model faces local +y; -z is up, towards the camera.
void ConstruirModelo(engine::Transform& carroceria, Color color) {
    // The sign mirrors the piece across the model's middle. A track centred at 0.47 and 0.26 wide
    // ends at 0.6, exactly half of kLadoModelo, so the tracks set the model's full width.
    for (float lado : {-1.0f, 1.0f}) {
        Pieza(carroceria, "Oruga", MeshKind::Cube, {0.47f * lado, 0, 0.05f}, {0.26f, 1.14f, 0.5f}, kGoma);
        // The quarter turn about x points each cylinder's axis at the camera, so the wheels show
        // as discs. The track's upper face is at z = 0.05 - 0.25 = -0.2, and the wheels' centres
        // lie just above it at -0.21.
        for (float y : {-0.36f, 0.0f, 0.36f})
            Pieza(carroceria, "Rueda", MeshKind::Cylinder, {0.47f * lado, y, -0.21f}, {0.2f, 0.04f, 0.2f}, kMetal)
                .transform()
                .SetLocalEulerAngles({90, 0, 0});
    }
    Pieza(carroceria, "Chasis", MeshKind::Cube, {0, -0.02f, -0.02f}, {0.7f, 1.04f, 0.56f}, color);
    // The plough's front edge is at y = 0.67, past the model's half side of 0.6. Scaled up, it
    // reaches about 0.78 against the collider's 0.7, so it overlaps the rival a little when the
    // boxes touch.
    Pieza(carroceria, "Pala", MeshKind::Cube, {0, 0.6f, 0.1f}, {1.2f, 0.14f, 0.36f}, kMetal);
    Pieza(carroceria, "Cabina", MeshKind::Cube, {0, -0.14f, -0.36f}, {0.5f, 0.5f, 0.2f}, Aclarar(color, 0.35f));
    Pieza(carroceria, "Visor", MeshKind::Cube, {0, 0.16f, -0.33f}, {0.52f, 0.14f, 0.14f}, kGoma);
    for (float lado : {-1.0f, 1.0f}) {
        auto& ojo =
            Pieza(carroceria, "Ojo", MeshKind::Sphere, {0.13f * lado, 0.18f, -0.42f}, glm::vec3(0.13f), Color::White());
        ojo.material = engine::MakeMaterial("ojo", Color::White(), Aclarar(color, 0.5f));
    }
    Pieza(carroceria, "Antena", MeshKind::Sphere, {0.2f, -0.34f, -0.5f}, glm::vec3(0.12f), Aclarar(color, 0.6f));
}

// A short lurch forward when the robot pushes.
void AnimarAcelerar(GameObject& modelo, GameObject& carroceria) {
    // One key each for position and scale holds the bodywork at its neutral pose between pushes.
    auto reposo = std::make_shared<engine::AnimationClip>("reposo", 0.1f);
    reposo->LocalPosition(carroceria, {{0, {0, 0, 0}}}).LocalScale(carroceria, {{0, glm::vec3(1)}});
    // The bodywork jumps 0.16 forward and stretches by a tenth within 0.07 s, then eases back by
    // 0.3 s. It ends on the resting pose, so the change of state shows no jump. Only the drawn
    // bodywork moves; the collider stays where physics put it.
    auto acelerar = std::make_shared<engine::AnimationClip>("acelerar", 0.3f);
    acelerar
        ->LocalPosition(carroceria, {{0, {0, 0, 0}}, {0.07f, {0, 0.16f, 0}}, {0.3f, {0, 0, 0}}},
                        engine::Interpolation::Smooth)
        .LocalScale(carroceria, {{0, glm::vec3(1)}, {0.07f, {0.94f, 1.1f, 1}}, {0.3f, glm::vec3(1)}},
                    engine::Interpolation::Smooth);
    // The trigger starts the lurch from any state, while the way back to rest asks for no
    // parameter.
    modelo.AddComponent<engine::Animator>()
        .AddParameter("acelerar", engine::ParameterType::Trigger)
        .AddState("reposo", reposo)
        .AddState("acelerar", acelerar)
        .AddAnyStateTransition("acelerar", {{"acelerar"}}, true)
        .AddTransition("acelerar", "reposo", {}, true, 1);
}

// The object hangs from the robot itself, not from the animated model, so it follows the body's
// position and heading but not the lurch. Its order puts it over the robots and under the clash
// effects.
engine::ParticleSystem& Particulas(engine::Transform& robot, const std::string& nombre, glm::vec3 en) {
    GameObject& objeto = MakeChild(robot, nombre, en);
    auto& ps = objeto.AddComponent<engine::ParticleSystem>();
    ps.sortingOrder = kOrdenRobots + 1;
    objeto.SetActive(false);  // each press replays it by switching it on again
    return ps;
}

}  // namespace

// The root object carries the collider, the body and the game logic, and everything drawn hangs
// below it: Modelo has the animator and the fall's component, Tamano only the scale, and
// Carroceria the pieces that the clips move. Any number other than 1 builds the bottom robot.
Ctrl_LuchadorSumo& ConstruirLuchador(engine::Transform& mundo, int numJugador, Ctrl_GameSumo& juego) {
    const bool arriba = numJugador == 1;
    const Color color = arriba ? kColorP1 : kColorP2;
    // The floor is the plane z = 0 and up is -z, so a centre at -0.4, half the robot's height,
    // sets its underside on the floor.
    GameObject& robot = MakeChild(mundo, "Luchador" + std::to_string(numJugador),
                             {0, arriba ? kSalidaRobot : -kSalidaRobot, -kAltoRobot / 2});
    robot.SetTag("Player");
    robot.transform().SetLocalEulerAngles({0, 0, arriba ? 180.0f : 0.0f});  // facing the rival
    auto& caja = robot.AddComponent<engine::BoxCollider>();
    caja.SetSize({kLadoRobot, kLadoRobot, kAltoRobot});
    caja.SetMaterial(kMaterialRobot);
    auto& body = robot.AddComponent<engine::Rigidbody>();
    body.SetMass(kMasa);
    body.SetDrag(kArrastre);
    body.SetAngularDrag(kArrastreGiro);
    // Without these the robot could tip over in a push. Turning about z stays free, so a clash can
    // still spin it on the floor.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationY);
    body.SetInterpolate(true);

    auto& luchador = robot.AddComponent<Ctrl_LuchadorSumo>();
    luchador.body = body;
    luchador.numJugador = numJugador;
    luchador.ctrlGame = juego;
    luchador.pfExplosion = PrefabExplosion();
    luchador.audioExplosion = SonidoExplosion();

    GameObject& modelo = MakeChild(robot.transform(), "Modelo");
    GameObject& tamano = MakeChild(modelo.transform(), "Tamano");
    // Fits the model to the collider: 1.4 / 1.2, about 1.17, along the sides and 0.8 / 0.7, about
    // 1.14, in height. It has an object to itself because the clips write the scale of Carroceria
    // and would overwrite it there.
    tamano.transform().SetLocalScale({kLadoRobot / kLadoModelo, kLadoRobot / kLadoModelo, kAltoRobot / kAltoModelo});
    GameObject& carroceria = MakeChild(tamano.transform(), "Carroceria");
    ConstruirModelo(carroceria.transform(), color);
    // Hung from Modelo, outside the scaled part, so its size is in world units. With the robot at
    // z = -0.4 this offset of 0.39 puts it at -0.01, just clear of the floor.
    auto& sombra = MakeChild(modelo.transform(), "Sombra", {0.05f, -0.05f, kAltoRobot / 2 - 0.01f})
                       .AddComponent<engine::ShapeRenderer>();
    sombra.shape = engine::ShapeKind::RoundedRect;
    sombra.size = glm::vec2(kLadoRobot + 0.1f);
    sombra.cornerRadius = 0.3f;
    sombra.color = Color(0, 0, 0, 0.28f);
    sombra.sortingOrder = kOrdenSombras;
    AnimarAcelerar(modelo, carroceria);
    // The animator exists only once AnimarAcelerar has run, so this lookup has to follow that
    // call.
    luchador.animCoche = modelo.GetComponent<engine::Animator>();
    auto& caida = modelo.AddComponent<Ctrl_SumoCaida>();
    // The same height as the robot's start position above; change the two together.
    caida.zReposo = -kAltoRobot / 2;
    caida.radioArena = kRadioArena;
    caida.ordenOculto = kOrdenBajoArena;
    caida.sombra = sombra.gameObject();

    // Exhaust behind the robot (its local up turned backwards) on every push.
    engine::ParticleSystem& impulso = Particulas(robot.transform(), "Impulso", {0, -kLadoRobot / 2 - 0.08f, -0.2f});
    // The emitter sits 0.08 behind the collider's rear face, and the half turn sends the jet away
    // from the rival.
    impulso.transform().SetLocalEulerAngles({0, 0, 180});
    impulso.duration = 0.3f;
    impulso.bursts = {{0, 12}};
    impulso.spreadDegrees = 70;
    impulso.startSpeed = {2.5f, 5};
    impulso.startLifetime = {0.2f, 0.4f};
    impulso.startSize = {0.14f, 0.3f};
    impulso.startColor = Color::Hex(0xfff3b0);
    impulso.startColorAlt = Aclarar(color, 0.3f);
    // The robot is given the object rather than the particle system, since switching the object on
    // is what replays the burst.
    luchador.particulasimpulso = impulso.gameObject();
    // A sputter of grey smoke over the robot on a wrong press.
    engine::ParticleSystem& humo = Particulas(robot.transform(), "Humo", {0, 0, -0.5f});
    // The emitter's z of -0.5 is 0.1 above the collider's top face at -0.4, so the smoke starts
    // clear of the box.
    humo.duration = 0.4f;
    humo.bursts = {{0, 9}};
    humo.startSpeed = {0.5f, 1.3f};
    humo.startLifetime = {0.4f, 0.7f};
    humo.startSize = {0.25f, 0.45f};
    humo.startColor = Color::Hex(0x7d8595, 0.9f);
    humo.startColorAlt = Color::Hex(0x3b4150, 0.9f);
    luchador.particulasMal = humo.gameObject();
    return luchador;
}

}  // namespace duo::sumo
