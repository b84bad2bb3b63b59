/*
 * Gathers the records of the games into one list, which takes both a scene header and an entry in
 * BuiltGames for every game.
 */
#include "games/built_games.hpp"

#include "games/airhockey/hockey_scene.hpp"
#include "games/basketball/basket_scene.hpp"
#include "games/camels/camels_scene.hpp"
#include "games/duel/duel_scene.hpp"
#include "games/hippos/hipos_scene.hpp"
#include "games/jetpack/jetpack_scene.hpp"
#include "games/magicbox/magicbox_scene.hpp"
#include "games/maths/mates_scene.hpp"
#include "games/ninjas/ninjas_scene.hpp"
#include "games/pinball/pinball_scene.hpp"
#include "games/pingpong/pingpong_scene.hpp"
#include "games/slaps/slaps_scene.hpp"
#include "games/slingpuck/slingpuck_scene.hpp"
#include "games/spaceships/spaceships_scene.hpp"
#include "games/sumo/sumo_scene.hpp"
#include "games/turtlerace/tortugas_scene.hpp"

namespace duo {

// Each call builds a new vector, but the pointers lead to objects that the record functions return
// by reference. The caller therefore owns the list and not the records.
std::vector<const GameRecord*> BuiltGames() {
    return {&HockeyRecord(),    &BasketRecord(), &CamelsRecord(), &DuelRecord(),    &HiposRecord(),    &JetpackRecord(),
            &MagicBoxRecord(),  &MatesRecord(),  &NinjasRecord(), &PinballRecord(), &PingPongRecord(), &SlapsRecord(),
            &SlingPuckRecord(), &NavesRecord(),  &SumoRecord(),   &TortugasRecord()};
}

}  // namespace duo
