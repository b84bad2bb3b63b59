/*
 * Implements the services that do not differ between devices and the static calls game code uses
 * to reach them. Application's wrappers go through Services(), which looks up the current engine's
 * service and provides a headless one when it finds none. Text resources are read from the folder
 * AssetsFolder() works out anew at each call, and screenshots go to whichever callback was set.
 */
#include "engine/platform/app_services.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace fs = std::filesystem;

std::string AppServices::Version() const { return DUO_ARCADE_VERSION; }

std::string AppServices::Identifier() const { return DUO_ARCADE_IDENTIFIER; }

fs::path AssetsFolder() {
    // An empty variable counts as unset, while a set one is used without checking that the folder
    // exists.
    if (const char* env = std::getenv("DUO_ARCADE_ASSETS_DIR"); env && *env) return env;
    std::error_code ec;
    const fs::path beside = fs::read_symlink("/proc/self/exe", ec).parent_path() / "assets";
    // If the link cannot be read, `beside` is the relative path "assets"; testing `ec` first keeps
    // a folder in the working directory from being taken for it.
    if (!ec && fs::is_directory(beside, ec)) return beside;
    return DUO_ARCADE_BUILD_ASSETS;
}

std::optional<std::string> AppServices::LoadTextResource(const std::string& name) const {
    // Resource names are ours, never the player's; still, a name that climbs out of the folder is refused.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
    // The first regular file wins, so "levels" finds levels.csv before levels.txt. The empty
    // extension comes last and lets a name bring its own, as in "levels.xml".
    for (const char* extension : {".csv", ".txt", ".json", ""}) {
        const fs::path file = AssetsFolder() / (name + extension);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
    Log::Warn("Resource '", name, "' not found in ", AssetsFolder().string());
    return std::nullopt;
}

bool AppServices::SaveScreenshot(const fs::path& file) const {
    if (!screenshot_) {
        Log::Warn("Screenshot ", file.string(), " not saved: no renderer");
        return false;
    }
    return screenshot_(file);
}

bool HeadlessAppServices::OpenURL(const std::string& address) {
    Log::Info("Open address (headless, recorded): ", address);
    openedAddresses.push_back(address);
    return true;
}

AppServices& Application::Services() {
    AppServices* services = Engine::Current().FindService<AppServices>();
    if (!services) services = &Engine::Current().Provide<AppServices>(std::make_unique<HeadlessAppServices>());
    return *services;
}

void Application::SetTargetFrameRate(int framesPerSecond) { Engine::Current().clock().targetFrameRate = framesPerSecond; }

int Application::targetFrameRate() { return Engine::Current().clock().targetFrameRate; }

}  // namespace engine
