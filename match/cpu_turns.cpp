/*
 * Runs a computer opponent's turns as a coroutine that alternates waiting and deciding.
 */
#include "match/cpu_turns.hpp"

#include "engine/core/random.hpp"
#include "match/match_controller.hpp"

namespace duo {

engine::Co TurnosCpu(engine::Ref<MatchController> match, std::function<engine::Wait()> espera,
                     std::function<void()> decidir) {
    for (;;) {
        co_await espera();
        // The controller may have gone during the wait, so it is checked again after every
        // suspension.
        if (!match || match->terminado()) co_return;
        if (match->iniciado()) {
            decidir();
            continue;
        }
        // Play is stopped: poll once a frame, then loop back to a whole new wait instead of
        // deciding at once.
        while (match && !match->iniciado()) {
            if (match->terminado()) co_return;
            co_await engine::NextFrame();
        }
        if (!match) co_return;
    }
}

engine::Co TurnosCpu(engine::Ref<MatchController> match, float tMin, float tMax, std::function<void()> decidir,
                     CpuClock clock) {
    return TurnosCpu(
        std::move(match),
        [tMin, tMax, clock] {
            // Drawn anew for each turn, not once for the loop.
            const float t = engine::Random::Range(tMin, tMax);
            return clock == CpuClock::Scaled ? engine::WaitForSeconds(t) : engine::WaitForSecondsRealtime(t);
        },
        std::move(decidir));
}

}  // namespace duo
