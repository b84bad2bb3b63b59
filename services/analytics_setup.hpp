#pragma once
// The analytics service of an engine: made on first use in the data folder, failing its dependency check
// when the program was started with --analytics-unavailable, and handing results over frame for frame
// when the engine runs on a virtual clock.
namespace engine {
class Engine;
}

namespace duo {

class AnalyticsService;

AnalyticsService& AnalyticsServiceFor(engine::Engine& engine);

}  // namespace duo
