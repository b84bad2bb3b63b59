#pragma once
// The tiles of Magic box, as the scene builds them. A tile is an object with Ctrl_Cuadrado whose child
// "Cubo" (cuboModelo) is the coloured cube, 116 local units across and 56 deep, with the colour's symbol
// ("Simbolo") on the face towards the camera.
//
// A board tile (pfCubo3D) also has a box collider filling its whole 128-unit cell, so a tap in the gap
// between cubes still picks the tile, and an animator: "right", "left", "top", "bot" slide the cube one
// cell (128 units) in the board's frame over 0.3 s, eased in and out, and hold it there; "reset" puts it
// back at rest. A target tile is only the cube.
#include "engine/core/prefab.hpp"

namespace engine {
class GameObject;
}

namespace duo {

inline constexpr float kTamCubo = 116;
inline constexpr float kFondoCubo = 56;
inline constexpr float kTamCelda = 128;

engine::PrefabRef PrefabCubo3D();
// Makes `root` a target tile.
void ConstruirCuboObjetivo(engine::GameObject& root);

}  // namespace duo
