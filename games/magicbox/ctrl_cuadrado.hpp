#pragma once
// Ctrl_Cuadrado: one cell of a board or of the target pattern. Its value (0 the hole, 1 to 6 a colour)
// shows as a cube (cuboModelo) in colour lColores[v - 1] with that colour's symbol on its face, so the
// colours stay apart for colour-blind players; the hole hides the cube. A tap forwards to the owning board
// unless the CPU plays it; target tiles have no board.
//
// Every tile of this game is a cube: the flat-image variant of the tile has no use in the 3D scene.
// The animator (anim) slides the cube towards a neighbour cell ("right", "left", "top", "bot") and puts it
// back at rest ("reset"); the triggers come from the board's moves.
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "games/magicbox/magic_grid.hpp"

namespace engine {
class Animator;
class GameObject;
class ShapeRenderer;
class Transform;
}  // namespace engine

namespace duo {

class Ctrl_MatrizMagic;

class Ctrl_Cuadrado : public engine::Component {
public:
    int iValor = 0;
    std::vector<engine::Color> lColores;
    int posX = 0;
    int posY = 0;
    engine::Ref<Ctrl_MatrizMagic> matriz;
    engine::Ref<engine::GameObject> cuboModelo;
    engine::Ref<engine::ShapeRenderer> simbolo;  // on the cube's face
    engine::Ref<engine::Animator> anim;

    void SetValor(int valor);
    int GetValor() const { return iValor; }
    void ClickCuadrado();
    // A move trigger ("right", "left", "top", "bot") or "reset".
    void Animar(const std::string& trigger);
};

// The tiles among the children of `padre`, in child order: child k is cell (k mod numColumnas,
// k div numColumnas), and its posX and posY are set to those numbers.
MagicGrid<engine::Ref<Ctrl_Cuadrado>> CuadradosDe(engine::Transform& padre, int numColumnas, int numFilas);

}  // namespace duo
