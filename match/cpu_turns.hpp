#pragma once
// TurnosCpu: the loop of a computer opponent's decisions, as a coroutine its component starts:
//
//   StartCoroutine(TurnosCpu(ctrlGame, minTEmpujar, maxTEmpujar, [this] { Empujar(); }));
//
// Each turn waits its time, then decides. The time is drawn from [tMin, tMax] seconds of scaled time (or
// real time), or given by the game for each turn. A turn that ends while the match is not running (paused,
// between points, in a countdown) waits until play runs again and then starts afresh, so a pause can
// neither end the loop nor make the computer act the instant play resumes. The loop ends with the match
// (or when the controller is gone).
#include <functional>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"

namespace duo {

class MatchController;

enum class CpuClock { Scaled, Realtime };

engine::Co TurnosCpu(engine::Ref<MatchController> match, std::function<engine::Wait()> espera,
                     std::function<void()> decidir);
engine::Co TurnosCpu(engine::Ref<MatchController> match, float tMin, float tMax, std::function<void()> decidir,
                     CpuClock clock = CpuClock::Scaled);

}  // namespace duo
