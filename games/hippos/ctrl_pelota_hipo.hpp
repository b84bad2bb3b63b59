#pragma once
// Ctrl_PelotaHipo: one ball, a dynamic 2D body tagged "pelota_hipo". It is made by a launcher as a
// trigger, so it slides through the side wall; once it has left the launch area (tagged "hockey_campo")
// it is in play: a frame later its shape turns solid and it gets a push in a random direction.
//
// - RandomizarPelota, when it first runs, draws its look and value (SortearPelota): worth 1 with
//   probability 2/3 (two looks), 2 with about 0.287, and black (-1) with about 0.047 while the table has
//   fewer than its most black balls. The looks differ by symbol as well as colour: one pip, two pips, a
//   minus sign.
// - AddImpulsoRandom: a push in a random direction, for a ball in play only.
// - A ball that leaves the table (beyond kLimiteX or kLimiteY) is destroyed, and a destroyed ball leaves
//   the match's list whatever destroyed it.
// - Comer marks the ball eaten; it answers false when it already was, so a ball scores once.
#include <array>
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace duo {

class Ctrl_GameHipos;

inline constexpr const char* kTagPelota = "pelota_hipo";
inline constexpr const char* kTagZonaLanzamiento = "hockey_campo";
inline constexpr int kValorNegra = -1;

// A ball's draw: which of the four looks it shows (3 is the black one) and what it is worth.
struct SorteoPelota {
    int aspecto;
    int valor;
};
// k in [0, 3): 0 and 1 are worth 1, 2 is worth 2, and turns black (-1) with 14 chances in 100 when
// `negraPermitida`.
SorteoPelota SortearPelota(bool negraPermitida);
// A direction for a push: whole steps from -10 to 10 along each axis, normalised; (0, 0) when both are 0.
// Both ends are drawn, so the pushes lean no way: leaving out +10 made every push lean down and to the
// left, and the bottom hippo won equal contests every time.
glm::vec2 DireccionAleatoria();

class Ctrl_PelotaHipo : public engine::Component {
public:
    int iValor = 1;
    std::array<engine::Ref<engine::GameObject>, 4> lSprites;  // the looks; the black one last
    engine::Ref<engine::CircleCollider2D> collider;
    engine::Ref<Ctrl_GameHipos> game;
    float fuerzaEntrada = 200;   // the push on entering play
    float fuerzaSacudida = 100;  // AddImpulsoRandom's

    void RandomizarPelota();
    // The ball has left the launch area: a frame later it turns solid and is pushed (EsperarActivarCollider).
    void EntrarEnJuego();
    void AddImpulsoRandom();
    // Marks the ball eaten; false if it already was.
    bool Comer();

    bool enJuego() const { return iniciado; }
    bool comida() const { return comida_; }
    bool negra() const { return iValor == kValorNegra; }
    engine::Rigidbody2D* body() const;

    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Co EsperarActivarCollider();
    // A push of `fuerza` along DireccionAleatoria.
    void Empujar(float fuerza);

    bool iniciado = false;
    bool comida_ = false;
};

}  // namespace duo
