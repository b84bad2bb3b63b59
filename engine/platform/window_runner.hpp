#pragma once
// WindowRunner: the game in a real window. It owns SDL's video, the window (540 x 960 points, resizable,
// high-DPI aware; F11 toggles desktop full screen) and its accelerated renderer, which the engine's
// RenderSystem draws through, letterboxing the logical screen itself. Each frame: the window's events
// become raw input, the engine runs one frame of the real time elapsed, and the loop sleeps to the
// engine's target frame rate (read every frame).
//
// Input: touches keep small finger ids of our own (1, 2, ..., the lowest free one, reused once lifted);
// the mouse's left button is finger 0; SDL's synthetic mouse-from-touch and touch-from-mouse events are
// off, so nothing arrives twice. Escape and the Android back key are both Escape.
// Game controllers: read from the moment the first frame is on the screen (their start-up can take
// long); each one found or plugged in is opened and becomes a pad of the input under SDL's instance id,
// and is closed and removed from the input when unplugged, without a restart.
// Background: losing focus or going to the background lifts every finger and key, sends
// OnApplicationPause(true) and saves the settings; coming back sends OnApplicationPause(false). The
// system's background events are handled in SDL's event filter when it runs on the game's thread, as iOS
// may give no time after delivering them; otherwise they are handled from the queue.
//
// The runner must outlive the engine it draws for (the engine's textures belong to its renderer): make it
// before the engine.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

namespace engine {

class Engine;
class InputSystem;

class WindowRunner {
public:
    // Starts SDL's video and events (nothing else: joystick and haptic start-up can take seconds), opens
    // the window and its renderer. Null, with a log line, when there is no display.
    static std::unique_ptr<WindowRunner> Open(const char* title);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // Installs the window's renderer under the engine and sends it the window's input from now on.
    void Attach(Engine& engine);
    // Runs paced frames until a quit, or until `seconds` of real time have passed; the first frame always
    // runs, and `firstFramePresented` is called once it is on the screen.
    void Run(std::optional<double> seconds, const std::function<void()>& firstFramePresented);
    // Handles every queued event; false once a quit has arrived.
    bool HandleEvents();
    // Starts reading game controllers (Run does, after the first frame); false, with a log line, if
    // the platform has none to offer.
    bool StartControllers();

private:
    WindowRunner(SDL_Window* window, SDL_Renderer* renderer);
    void HandleEvent(const SDL_Event& event);
    // Background events that must not wait for the queue; answers whether the event was handled.
    bool HandleAppEventNow(const SDL_Event& event);
    static int FilterEvent(void* runner, SDL_Event* event);
    void EnterBackground();
    void EnterForeground();
    void ToggleFullScreen();
    glm::vec2 WindowPointToLogical(glm::vec2 point) const;
    // Our id for one of SDL's fingers; a new one gets the lowest free id when `allocate`, else -1.
    int FingerFor(std::int64_t touch, std::int64_t finger, bool allocate);
    void ReleaseFinger(int id);
    void OpenController(int deviceIndex);
    void CloseController(int instanceId);
    void HandleControllerEvent(const SDL_Event& event);
    InputSystem& input();

    struct Finger {
        std::int64_t touch;
        std::int64_t finger;
        int id;
    };

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    unsigned long gameThread_;
    Engine* engine_ = nullptr;
    std::vector<Finger> fingers_;
    struct Controller {
        int instanceId;
        _SDL_GameController* controller;
    };
    std::vector<Controller> controllers_;
    bool controllersStarted_ = false;
    bool mouseDown_ = false;
    bool background_ = false;
    bool quit_ = false;
};

}  // namespace engine
