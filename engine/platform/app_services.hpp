#pragma once
// AppServices: what the game asks of the device and the application around it. The window build talks to
// SDL; headless runs and tests use HeadlessAppServices, whose answers are set by the caller.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/frame_system.hpp"

namespace engine {

class AppServices : public EngineService {
public:
    // The device language by its English name ("Spanish"), as the text table's default-language rule reads it.
    virtual std::string DeviceLanguage() const = 0;
    // The device's two-letter country code as the locale gives it ("ES"), or none when unknown.
    virtual std::optional<std::string> DeviceCountry() const = 0;
    // Opens an address in the browser or the store, never through a shell. False if it could not.
    virtual bool OpenURL(const std::string& address) = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    // The platform's in-app review prompt: whether it shows anything is the platform's call.
    virtual void RequestStoreReview() = 0;

    std::string Version() const;
    std::string Identifier() const;
    // A text file from the application's resources (assets/<name>.csv, .txt or .json), or none.
    std::optional<std::string> LoadTextResource(const std::string& name) const;
    // Saves the screen as a PNG file, through whatever renderer is installed; false without one.
    bool SaveScreenshot(const std::filesystem::path& file) const;
    void SetScreenshotTaker(std::function<bool(const std::filesystem::path&)> taker) { screenshot_ = std::move(taker); }

private:
    std::function<bool(const std::filesystem::path&)> screenshot_;
};

class HeadlessAppServices final : public AppServices {
public:
    std::string deviceLanguage = "English";
    std::optional<std::string> deviceCountry;
    std::vector<std::string> openedAddresses;  // recorded instead of opened
    int storeReviewRequests = 0;

    std::string DeviceLanguage() const override { return deviceLanguage; }
    std::optional<std::string> DeviceCountry() const override { return deviceCountry; }
    bool OpenURL(const std::string& address) override;
    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }
    void RequestStoreReview() override { ++storeReviewRequests; }

private:
    bool quit_ = false;
};

// The folder of the build's resources: $DUO_ARCADE_ASSETS_DIR, else "assets" beside the program, else the
// build tree's copy.
std::filesystem::path AssetsFolder();

// The current engine's application services, as game code calls them.
class Application {
public:
    static AppServices& Services();
    static void Quit() { Services().Quit(); }
    static std::string version() { return Services().Version(); }
    static std::string identifier() { return Services().Identifier(); }
    static bool OpenURL(const std::string& address) { return Services().OpenURL(address); }
    static std::string systemLanguage() { return Services().DeviceLanguage(); }
    static std::optional<std::string> deviceCountry() { return Services().DeviceCountry(); }
    static std::optional<std::string> LoadTextResource(const std::string& name) { return Services().LoadTextResource(name); }
    static bool CaptureScreenshot(const std::filesystem::path& file) { return Services().SaveScreenshot(file); }
    static void RequestStoreReview() { Services().RequestStoreReview(); }
    static void SetTargetFrameRate(int framesPerSecond);
    static int targetFrameRate();
};

}  // namespace engine
