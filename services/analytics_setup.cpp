/*
 * Looks up the analytics service registered with the engine and, when there is none, builds it
 * from the data folder, the launch options and the clock and gives ownership to the engine, so
 * later calls find the same object.
 */
#include "services/analytics_setup.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/launch_options.hpp"
#include "engine/platform/platform_setup.hpp"
#include "services/analytics_service.hpp"

namespace duo {

AnalyticsService& AnalyticsServiceFor(engine::Engine& engine) {
    if (AnalyticsService* service = engine.FindService<AnalyticsService>()) return *service;
    const engine::LaunchOptions& options = engine.Service<engine::LaunchOptions>();
    AnalyticsService::Setup setup{engine::DataFolder(), !options.analyticsUnavailable, engine.clock().virtualTime};
    return engine.Provide(std::make_unique<AnalyticsService>(engine, std::move(setup)));
}

}  // namespace duo
