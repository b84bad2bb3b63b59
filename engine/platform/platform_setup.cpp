/*
 * Works out the data folder, then points the log and the settings store into it and gives the
 * engine its services, filling in headless ones if the caller brought none.
 */
#include "engine/platform/platform_setup.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"

namespace engine {
namespace {

// Services are looked up by type, so the path needs a type of its own.
struct DataFolderService : EngineService {
    explicit DataFolderService(std::filesystem::path p) : path(std::move(p)) {}
    std::filesystem::path path;
};

}  // namespace

std::filesystem::path InstallPlatform(Engine& engine, PlatformSetup setup) {
    const std::filesystem::path folder = ResolveDataFolder(setup.dataDir);
    // Set before the settings store is built, because its constructor loads the file and may have
    // damage to log.
    Log::SetFile(folder / "duo-arcade.log");
    engine.Provide(std::make_unique<DataFolderService>(folder));
    engine.Provide(std::make_unique<SettingsStore>(folder / "settings.json"));
    if (!setup.services) setup.services = std::make_unique<HeadlessAppServices>();
    engine.Provide<AppServices>(std::move(setup.services));
    return folder;
}

std::filesystem::path DataFolder() {
    auto* service = Engine::Current().FindService<DataFolderService>();
    // An empty path means the current engine has no data folder service.
    return service ? service->path : std::filesystem::path();
}

}  // namespace engine
