/*
 * Carries events and configuration requests from the game to the service. Start asks for the
 * dependency check; its report begins the remote fetch, marks the service ready and replays the
 * queue. The ready flag steers the SendEvent overloads: before it is set they queue or drop,
 * afterwards they log directly.
 */
#include "services/analytics_manager.hpp"

#include "frame/game_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "services/analytics_setup.hpp"

namespace duo {

// Built on the first call and kept until the program ends, so the reference stays valid.
const std::map<std::string, std::string>& AnalyticsManager::RemoteDefaults() {
    static const std::map<std::string, std::string> defaults{
        {"cross_promo_img_android_2p", "https://duo-arcade.example/promo/android-2p.png"},
        {"cross_promo_img_ios_2p", "https://duo-arcade.example/promo/ios-2p.png"},
        {"cross_promo_link_android_2p", "market://details?id=org.duoarcade.party"},
        {"cross_promo_link_ios_2p", "itms-apps://apps.apple.com/app/id0000000000"},
    };
    return defaults;
}

void AnalyticsManager::Awake() {
    // The first manager wins. A later one never becomes Instance, so its Start does not begin a
    // second check and its OnDestroy leaves the first in place.
    if (Instance) return;
    Instance = this;
    // Reached through Instance from every scene, so it must outlive the first one.
    engine::DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AnalyticsManager::Start() {
    if (Instance == this) InitAnalyticsService();
}

AnalyticsService& AnalyticsManager::Service() const { return AnalyticsServiceFor(engine::Engine::Current()); }

void AnalyticsManager::InitAnalyticsService() {
    // The service answers later: hold the manager by a handle that reads null if it is gone by then.
    engine::Ref<AnalyticsManager> self(*this);
    Service().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        AnalyticsManager* manager = self.get();
        if (manager) manager->ServiceChecked(status);
    });
}

void AnalyticsManager::ServiceChecked(DependencyStatus status) {
    // The queue is left untouched here, so a later check that succeeds still replays it.
    if (status != DependencyStatus::Available) {
        engine::Log::Error("Analytics dependencies not available: status ", static_cast<int>(status));
        isServiceReady_ = false;
        return;
    }
    IniciarRemoteConfig();
    // Must come before the replay: while the flag is false, SendEvent would put each event back in
    // the queue.
    isServiceReady_ = true;
    // Moved to a local list so that the loop does not walk the member that SendEvent can append
    // to.
    const std::vector<AnalyticsEvent> queued = std::move(eventList);
    eventList.clear();
    for (const AnalyticsEvent& event : queued) SendEvent(event);
}

void AnalyticsManager::IniciarRemoteConfig() {
    // Set before the fetch, so keys have an answer while it runs and if it fails.
    Service().SetDefaults(RemoteDefaults());
    engine::Ref<AnalyticsManager> self(*this);
    Service().FetchAsync(0, [self](FetchStatus status) {
        if (AnalyticsManager* manager = self.get()) manager->FetchComplete(status);
    });
}

void AnalyticsManager::FetchComplete(FetchStatus status) {
    engine::Log::Info(">>FetchComplete");
    if (status == FetchStatus::Canceled) {
        engine::Log::Info("Fetch canceled.");
    } else if (status == FetchStatus::Faulted) {
        engine::Log::Info("Fetch encountered an error.");
    } else {
        engine::Log::Info("Fetch completed successfully!");
        // The report is ignored on purpose: handing it to FetchComplete would start another fetch
        // after every success.
        Service().FetchAsync(-1, [](FetchStatus) {});
    }
}

// Not queued when early, as AnalyticsEvent holds two strings and this shape needs three.
void AnalyticsManager::SendEvent(const std::string& s1, const std::string& eventName, const std::string& eventValue) {
    if (isServiceReady_) {
        GameManager::DebugPrint("Analytics event " + s1 + " " + eventName + "=" + eventValue + " sent");
        Service().LogEvent(s1, eventName, eventValue);
    } else {
        GameManager::DebugPrint("Analytics event " + s1 + " " + eventName + "=" + eventValue + " dropped (service not ready)");
    }
}

void AnalyticsManager::SendEvent(const std::string& eventName, const std::string& eventValue) {
    if (!isServiceReady_) {
        GameManager::DebugPrint("Analytics event " + eventName + "=" + eventValue + " kept for later");
        eventList.emplace_back(true, eventName, eventValue);
        return;
    }
    GameManager::DebugPrint("Analytics event " + eventName + "=" + eventValue + " sent");
    // With the name "level" and the value "3", this logs select_content with the parameter level =
    // 3, or else the plain name level_3. The flag is read at sending, so a replayed event follows
    // its value at that moment.
    if (USE_SELECT_CONTENT_EVENTS)
        Service().LogEvent(AnalyticsService::kEventSelectContent, eventName, eventValue);
    else
        Service().LogEvent(eventName + "_" + eventValue);
}

void AnalyticsManager::SendEvent(const std::string& eventName) {
    if (!isServiceReady_) {
        GameManager::DebugPrint("Analytics event " + eventName + " kept for later");
        eventList.emplace_back(false, eventName, "");
        return;
    }
    GameManager::DebugPrint("Analytics event " + eventName + " sent");
    Service().LogEvent(eventName);
}

void AnalyticsManager::SendEvent(const AnalyticsEvent& event) {
    // The flag set when the event was queued picks the overload, so a replay takes the same route
    // as a direct call.
    if (event.isSelectContent())
        SendEvent(event.GetStr1(), event.GetStr2());
    else
        SendEvent(event.GetStr1());
}

}  // namespace duo
