/*
 * Builds a hippo out of simple shapes, with its colliders, its two animation clips and the
 * Ctrl_Hipo that runs it. ConstruirHipo makes the root, the still body and the moving head, then
 * passes the head's parts to Reposo and Comer, which animate them. Local +y points from the hippo
 * towards the middle of the table, and the top hippo is the same build turned half round. The bite
 * clip's events drive Ctrl_Hipo, so the clip's key times also decide when the mouth can eat.
 */
#include "games/hippos/hipos_hipo.hpp"

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/hippos/ctrl_hipo.hpp"
#include "games/hippos/hipos_look.hpp"
#include "match/table_parts.hpp"

namespace duo {

using namespace hipos;
using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::Interpolation;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec2;
using glm::vec3;

namespace {

constexpr float kRespira = 2.4f;  // seconds of one breath of the resting clip

ShapeRenderer& Forma(engine::Transform& padre, const std::string& nombre, vec2 at, ShapeKind tipo, vec2 tam,
                     Color color, int orden, Color borde = Color(0, 0, 0, 0)) {
    ShapeRenderer& forma = AddShape(padre, nombre, at, tipo, tam, color, orden);
    // The default border is fully transparent, so shapes given no border colour keep their outline
    // settings untouched.
    if (borde.a > 0) {
        forma.outlineWidth = 0.06f;
        forma.outlineColor = borde;
    }
    return forma;
}

// The body never moves or changes: it joins the table's still layer.
void Cuerpo(engine::Transform& raiz, const PielHipo& piel) {
    GameObject& cuerpo = MakeChild(raiz, "Cuerpo", vec2(0, 0));
    engine::Transform& c = cuerpo.transform();
    Forma(c, "Lomo", {0, -2.8f}, ShapeKind::Circle, {5.8f, 3.6f}, piel.oscura, kOrdenCuerpo);
    // The factor x mirrors each part: the feet sit at -2.45 and 2.45, with toes 0.3 apart around
    // each centre, at 2.15, 2.45 and 2.75 on the right.
    for (const float x : {-1.0f, 1.0f}) {
        Forma(c, "Pata", {x * 2.45f, -1.15f}, ShapeKind::Circle, {1.2f, 1.0f}, piel.piel, kOrdenCuerpo, piel.oscura);
        for (int dedo = -1; dedo <= 1; ++dedo)
            Forma(c, "Dedo", {x * 2.45f + 0.3f * static_cast<float>(dedo), -0.78f}, ShapeKind::Circle, {0.22f, 0.2f},
                  piel.clara, kOrdenCuerpo);
    }
    engine::MarkStaticLayer(cuerpo);
}

// The jaw, under the snout's front: the lower lip, the inside, the tongue and the teeth. Its object is
// scaled along y from the snout's front to open it.
GameObject& Boca(engine::Transform& cabeza, const PielHipo& piel) {
    GameObject& boca = MakeChild(cabeza, "Boca", vec2(0, kFrenteHocico));
    engine::Transform& b = boca.transform();
    const float largo = kLargoMandibula;
    // The lip runs from -0.2 to largo: the first 0.2 lies behind the hinge, under the snout, so no
    // gap shows where the jaw meets it.
    Forma(b, "Labio", {0, largo / 2 - 0.1f}, ShapeKind::RoundedRect, {3.3f, largo + 0.2f}, piel.piel, kOrdenBoca,
          piel.oscura)
        .cornerRadius = 0.5f;
    // Runs from -0.04 to largo - 0.2, which leaves a rim of lip at the front.
    Forma(b, "Dentro", {0, largo / 2 - 0.12f}, ShapeKind::RoundedRect, {2.7f, largo - 0.16f}, kBocaInterior, kOrdenBoca)
        .cornerRadius = 0.4f;
    Forma(b, "Lengua", {0, 0.34f}, ShapeKind::Circle, {1.5f, 0.55f}, kLengua, kOrdenBoca);
    struct Diente {
        float x;
        vec2 tam;
    };
    // Each tooth is placed by its front edge, at largo - 0.12, so long and short teeth line up
    // there and differ only in how far back they reach.
    for (const Diente& d : {Diente{-1.05f, {0.26f, 0.42f}}, Diente{-0.45f, {0.2f, 0.26f}}, Diente{0.45f, {0.2f, 0.26f}},
                            Diente{1.05f, {0.26f, 0.42f}}})
        Forma(b, "Diente", {d.x, largo - 0.12f - d.tam.y / 2}, ShapeKind::RoundedRect, d.tam, kDiente, kOrdenBoca)
            .cornerRadius = 0.08f;
    return boca;
}

// The parts that the clips animate, passed from ConstruirCabeza to Reposo and Comer. They are
// references to objects in the scene and own nothing.
struct Cabeza {
    GameObject& cabeza;
    GameObject& ojos;
    GameObject& boca;
    GameObject& zona;
    ShapeRenderer& chapoteo;  // the ripple the snapping jaws leave on the water
};

// The ripple, on the water where the open jaw was, hidden until a bite snaps shut.
ShapeRenderer& Chapoteo(engine::Transform& raiz) {
    // Snout front, plus the lunge, plus half the jaw: the middle of the open jaw at full reach.
    // The ring hangs from the root, not the head, so it stays on the water while the head draws
    // back.
    const float centro = kFrenteHocico + kAlcance + kLargoMandibula / 2;
    ShapeRenderer& onda = AddShape(raiz, "Chapoteo", vec2(0, centro), ShapeKind::Ring, {kAnchoBoca + 0.6f, 1.7f},
                                   kOjo.WithAlpha(0), kOrdenSombra);
    onda.ringThickness = 0.08f;
    onda.gameObject().SetActive(false);
    return onda;
}

Cabeza ConstruirCabeza(engine::Transform& raiz, const PielHipo& piel) {
    GameObject& cabeza = MakeChild(raiz, "Cabeza", vec2(0, 0));
    engine::Transform& c = cabeza.transform();
    for (const float x : {-1.0f, 1.0f}) {
        Forma(c, "Oreja", {x * 1.3f, -2.55f}, ShapeKind::Circle, {0.78f, 0.98f}, piel.piel, kOrdenCabeza, piel.oscura);
        Forma(c, "OrejaDentro", {x * 1.3f, -2.58f}, ShapeKind::Circle, {0.4f, 0.56f}, piel.oscura, kOrdenCabeza);
    }
    Forma(c, "Craneo", {0, -1.55f}, ShapeKind::Circle, {3.7f, 2.7f}, piel.piel, kOrdenCabeza, piel.oscura);
    // The eyes have a parent of their own at eye height, so squashing it along y blinks both eyes
    // in place without touching the head.
    GameObject& ojos = MakeChild(c, "Ojos", vec2(0, -1.45f));
    for (const float x : {-1.0f, 1.0f}) {
        Forma(ojos.transform(), "Ojo", {x * 0.85f, 0}, ShapeKind::Circle, {0.72f, 0.72f}, kOjo, kOrdenCabeza,
              piel.oscura);
        Forma(ojos.transform(), "Pupila", {x * 0.8f, 0.14f}, ShapeKind::Circle, {0.34f, 0.34f}, kPupila, kOrdenCabeza);
        Forma(ojos.transform(), "Brillo", {x * 0.8f - 0.07f, 0.22f}, ShapeKind::Circle, {0.1f, 0.1f}, kOjo,
              kOrdenCabeza);
    }
    Forma(c, "Hocico", {0, kFrenteHocico - kFondoHocico / 2}, ShapeKind::RoundedRect, {kAnchoHocico, kFondoHocico},
          piel.clara, kOrdenCabeza, piel.oscura)
        .cornerRadius = 0.55f;
    for (const float x : {-1.0f, 1.0f}) {
        Forma(c, "Nariz", {x * 0.6f, -0.2f}, ShapeKind::Circle, {0.44f, 0.28f}, piel.oscura, kOrdenCabeza);
        Forma(c, "Colmillo", {x * 1.05f, kFrenteHocico + 0.02f}, ShapeKind::RoundedRect, {0.2f, 0.16f}, kDiente,
              kOrdenCabeza)
            .cornerRadius = 0.06f;
    }
    GameObject& boca = Boca(c, piel);

    // The mouth: the open jaw and a little under the snout's front, as wide as the snout.
    GameObject& zona = MakeChild(c, "ZonaBoca", vec2(0, (kBocaCerca + kBocaLejos) / 2 - kAlcance));
    zona.SetLayer(kCapaSensor);
    auto& area = zona.AddComponent<engine::BoxCollider2D>();
    // kBocaCerca and kBocaLejos are measured from the root with the head at full reach. The zone
    // is a child of the head, which the bite carries forward by kAlcance, so its centre is set
    // back by that much and lands between the two when the mouth opens.
    area.SetSize({kAnchoBoca, kBocaLejos - kBocaCerca});
    area.SetIsTrigger(true);
    // The clip's event at kAbre switches it on, so touching the resting snout eats nothing.
    area.SetEnabled(false);
    return {cabeza, ojos, boca, zona, Chapoteo(raiz)};
}

// Besides breathing and blinking, this clip keys the head's position, the jaw and the ripple at
// their resting values, since Comer changes all of them.
std::shared_ptr<AnimationClip> Reposo(const Cabeza& c) {
    auto clip = std::make_shared<AnimationClip>("Reposo", kRespira, true);
    clip->LocalPosition(c.cabeza, {{0, vec3(0)}});
    // The head swells by 1.5 percent at 1.2 seconds and is back at 1 at 2.4, so the loop closes
    // without a jump.
    clip->LocalScale(c.cabeza, {{0, vec3(1)}, {kRespira / 2, vec3(1.015f, 1.015f, 1)}, {kRespira, vec3(1)}},
                     Interpolation::Smooth);
    // A blink of 0.14 seconds, from 1.9 to 2.04, with the eyes nearly shut at 1.96.
    clip->LocalScale(c.ojos, {{0, vec3(1)}, {1.9f, vec3(1)}, {1.96f, vec3(1, 0.12f, 1)}, {2.04f, vec3(1)}});
    clip->Active(c.boca, {{0, false}});
    clip->LocalScale(c.boca, {{0, vec3(1, 0.2f, 1)}});
    clip->Active(c.chapoteo.gameObject(), {{0, false}});
    return clip;
}

std::shared_ptr<AnimationClip> Comer(const Cabeza& c, Ctrl_Hipo& hipo) {
    auto clip = std::make_shared<AnimationClip>("Comer", kLargoBocado);
    // The gulp comes 0.05 seconds after the mouth stops eating: the head flattens, the eyes narrow
    // and the jaw folds away.
    const float trago = kCierra + 0.05f;
    // Equal keys at kAbre and kCierra hold the head at full reach for as long as the mouth is
    // open, so the eating zone does not slide while it is active.
    clip->LocalPosition(
        c.cabeza,
        {{0, vec3(0)}, {kAbre, vec3(0, kAlcance, 0)}, {kCierra, vec3(0, kAlcance, 0)}, {kLargoBocado, vec3(0)}},
        Interpolation::Smooth);
    clip->LocalScale(c.cabeza,
                     {{0, vec3(1)},
                      {kAbre, vec3(1.04f, 1.04f, 1)},
                      {kCierra, vec3(1.04f, 1.04f, 1)},
                      {trago, vec3(1.1f, 0.93f, 1)},
                      {kLargoBocado, vec3(1)}},
                     Interpolation::Smooth);
    clip->LocalScale(c.ojos, {{0, vec3(1)}, {kCierra, vec3(1)}, {trago, vec3(1, 0.3f, 1)}, {kLargoBocado, vec3(1)}});
    // The jaw is hidden only at trago, when its scale has shrunk back to 0.2, so it is seen
    // closing rather than vanishing open.
    clip->Active(c.boca, {{0, false}, {0.02f, true}, {trago, false}});
    clip->LocalScale(c.boca, {{0, vec3(1, 0.2f, 1)}, {kAbre, vec3(1)}, {kCierra, vec3(1)}, {trago, vec3(1, 0.2f, 1)}});
    GameObject& onda = c.chapoteo.gameObject();
    clip->Active(onda, {{0, false}, {kCierra, true}, {kLargoBocado, false}});
    // The ripple grows from half size to 1.3 while its alpha fades from 0.6 to 0, both ending with
    // the clip.
    clip->LocalScale(onda, {{kCierra, vec3(0.5f)}, {kLargoBocado, vec3(1.3f)}});
    // The setter runs whenever the clip plays, long after this function returns, so it holds a ref
    // and checks it instead of keeping a bare reference.
    engine::Ref<ShapeRenderer> anillo(c.chapoteo);
    clip->Float({{kCierra, 0.6f}, {kLargoBocado, 0}}, [anillo](const float& a) {
        if (anillo) anillo->color.a = a;
    });
    engine::Ref<Ctrl_Hipo> ref(hipo);
    // The three events must stay in this order: the mouth opens, shuts, and only then is the hippo
    // free to bite again. Without the last one comiendo would stay true and block every later
    // bite.
    clip->Event(kAbre, [ref] {
        if (ref) ref->ActivarColliderComer();
    });
    clip->Event(kCierra, [ref] {
        if (ref) ref->DesactivarColliderComer();
    });
    clip->Event(kLargoBocado, [ref] {
        if (ref) ref->AnimacionTerminadaComer();
    });
    return clip;
}

}  // namespace

Ctrl_Hipo& ConstruirHipo(engine::Transform& mesa, int iJugador) {
    const bool arriba = iJugador == 1;
    const PielHipo& piel = arriba ? kPielArriba : kPielAbajo;
    GameObject& raiz = MakeChild(mesa, "Hipo" + std::to_string(iJugador), vec2(0, arriba ? kMitadLargo : -kMitadLargo));
    // Half a turn makes local +y point down the table, so the top hippo faces the middle with the
    // same coordinates as the bottom one.
    if (arriba) raiz.transform().SetLocalEulerAngles({0, 0, 180});
    engine::Transform& r = raiz.transform();
    raiz.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    // A solid block whose front edge is level with the resting snout: centre kFrenteHocico - 0.5,
    // depth 1. It belongs to the root, so it stays put when the head lunges.
    auto& tapon = MakeChild(r, "Tapon", vec2(0, kFrenteHocico - 0.5f)).AddComponent<engine::BoxCollider2D>();
    tapon.SetSize({kAnchoHocico, 1});
    tapon.SetMaterial(kMaterialPared);

    Cuerpo(r, piel);
    const Cabeza cabeza = ConstruirCabeza(r, piel);
    auto& hipo = raiz.AddComponent<Ctrl_Hipo>();
    hipo.iJugador = iJugador;
    // The computer's waits are reckoned from tBocado, so it has to equal the clip's length.
    hipo.tBocado = kLargoBocado;
    hipo.colliderComer = cabeza.zona.GetComponent<engine::BoxCollider2D>();

    auto& animator = raiz.AddComponent<engine::Animator>();
    // The hippo must exist by now, because the bite clip's events keep a ref to it.
    animator.AddState("Reposo", Reposo(cabeza)).AddState("Comer", Comer(cabeza, hipo));
    // The lower-case "comer" is the trigger that Ctrl_Hipo::Comer sets by name, while "Comer" is
    // the state it leads to; renaming the trigger here alone would stop the bites.
    animator.AddParameter("comer", engine::ParameterType::Trigger);
    animator.AddAnyStateTransition("Comer", {{"comer"}}).AddTransition("Comer", "Reposo", {}, true);
    hipo.anim = animator;
    return hipo;
}

}  // namespace duo
