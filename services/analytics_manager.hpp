#pragma once
// AnalyticsManager: the game's one gateway to the analytics and remote-configuration service. It starts
// the service, sends events in the three shapes the game uses, keeps two-part and name-only events that
// arrive before the service is ready and replays them, in order, once it is; three-part events raised
// before then are dropped. The service's reports reach it on the main thread (the main-thread queue), so
// queueing and replaying never overlap.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/single_instance.hpp"
#include "services/analytics_event.hpp"
#include "services/analytics_service.hpp"

namespace duo {

class AnalyticsManager : public engine::Component {
public:
    static inline engine::SingleInstance<AnalyticsManager> Instance;

    bool USE_SELECT_CONTENT_EVENTS = true;
    std::vector<AnalyticsEvent> eventList;

    void SendEvent(const std::string& s1, const std::string& eventName, const std::string& eventValue);
    void SendEvent(const std::string& eventName, const std::string& eventValue);
    void SendEvent(const std::string& eventName);
    void SendEvent(const AnalyticsEvent& event);
    bool IsServiceReady() const { return isServiceReady_; }

    void InitAnalyticsService();
    void IniciarRemoteConfig();
    void FetchComplete(FetchStatus status);

    // The registered defaults of the remote-configuration keys.
    static const std::map<std::string, std::string>& RemoteDefaults();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ServiceChecked(DependencyStatus status);
    AnalyticsService& Service() const;
    bool isServiceReady_ = false;
};

}  // namespace duo
