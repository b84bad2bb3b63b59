#pragma once
// The privacy consent window, built in the first scene on an object that survives scene loads.
namespace engine {
class Scene;
}

namespace duo {

void BuildConsentWindow(engine::Scene& scene);

}  // namespace duo
