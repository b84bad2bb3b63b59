/*
 * Opens an SDL window and drives the engine from it. Open builds the window and renderer, Attach
 * connects an engine, and Run then loops: it empties the event queue, runs one frame and sleeps
 * for what is left of the frame's period. Events become calls on the engine's InputSystem, with
 * window positions first converted to the logical screen. Background changes can arrive by two
 * ways, SDL's event filter and the queue; both end in EnterBackground and EnterForeground, where
 * the `background_` flag makes repeated notices harmless. Attach must come before Run, and Open
 * must be called on the thread that runs the loop.
 */
#include "engine/platform/window_runner.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/settings_store.hpp"
#include "engine/render/letterbox.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_render_target.hpp"

namespace engine {
namespace {

// A 9:16 portrait window, in window points; on a high-DPI screen the renderer may have more pixels
// than this.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
// SDL counts the starts of each subsystem, so the same mask is used to start and to quit them.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Letters are mapped by their distance from `a`: SDLK_c is 2 further, which gives KeyCode::A + 2.
// This needs A to Z to stay consecutive in KeyCode. Keys without a counterpart give None, which
// HandleEvent ignores.
KeyCode KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_F11:
            return KeyCode::F11;
        default:
            return KeyCode::None;
    }
}

// Buttons the game has no name for give nullopt, and their events are dropped.
std::optional<PadButton> PadButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DPadRight;
        default:
            return std::nullopt;
    }
}

// SDL's axis value as -1 to 1.
float AxisValue(Sint16 value) { return std::max(-1.0f, static_cast<float>(value) / 32767.0f); }

// The system takes the game away: to the background, or for good.
bool IsBackgroundEvent(Uint32 type) {
    // Termination counts as going to the background, so the game is paused and its settings are
    // saved before the process ends.
    return type == SDL_APP_WILLENTERBACKGROUND || type == SDL_APP_DIDENTERBACKGROUND || type == SDL_APP_TERMINATING;
}

bool IsForegroundEvent(Uint32 type) {
    return type == SDL_APP_WILLENTERFOREGROUND || type == SDL_APP_DIDENTERFOREGROUND;
}

}  // namespace

// The hints are set before SDL's video starts and the window is made, so that both see them. Each
// later failure undoes the steps already taken, in reverse order, and returns null, so a caller
// never has to clean up after a half-open window.
std::unique_ptr<WindowRunner> WindowRunner::Open(const char* title) {
    // Touches and the mouse each arrive once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back key comes to the game (as Escape) instead of closing it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Error("No window: SDL video unavailable: ", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                          kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error("No window: ", SDL_GetError());
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    // -1 lets SDL choose the first driver that offers the requested flags. Presenting waits for
    // the screen's refresh with this renderer; the fallback below asks for neither that nor
    // acceleration.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        // A machine without a graphics driver still plays, more slowly.
        Log::Warn("No accelerated renderer (", SDL_GetError(), "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, 0);
    }
    if (!renderer) {
        Log::Error("No renderer: ", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info("Window open, renderer ", info.name ? info.name : "unknown");
    // The constructor is private, so std::make_unique cannot reach it. From here on the runner
    // owns both the window and the renderer.
    return std::unique_ptr<WindowRunner>(new WindowRunner(window, renderer));
}

// Remembers the thread that called Open as the game's thread; FilterEvent compares against it.
WindowRunner::WindowRunner(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), gameThread_(SDL_ThreadID()) {}

// The filter goes first because it holds a pointer to this object. Controllers are closed while
// their subsystem is still running, the renderer goes before its window, and video is shut down
// last.
WindowRunner::~WindowRunner() {
    SDL_SetEventFilter(nullptr, nullptr);
    for (const Controller& c : controllers_) SDL_GameControllerClose(c.controller);
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

// The render target draws with this runner's renderer, which the destructor destroys; hence the
// engine has to be gone by then.
void WindowRunner::Attach(Engine& engine) {
    engine_ = &engine;
    InstallRenderer(engine, std::make_unique<SdlRenderTarget>(renderer_));
}

// Dereferences `engine_`, so it must not be called before Attach.
InputSystem& WindowRunner::input() { return engine_->Service<InputSystem>(); }

// Quits come from two sides, the window's events and the application's own request, and both are
// checked before each frame. `firstFramePresented` may be empty.
void WindowRunner::Run(std::optional<double> seconds, const std::function<void()>& firstFramePresented) {
    // The filter sees events as they are added to the queue, before the loop polls them, which is
    // what lets a background notice be handled at once.
    SDL_SetEventFilter(&WindowRunner::FilterEvent, this);
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previousStart = SDL_GetPerformanceCounter();
    bool first = true;
    while (HandleEvents() && !Application::Services().QuitRequested()) {
        const Uint64 start = SDL_GetPerformanceCounter();
        // Time is measured from one frame's start to the next, so it includes the previous frame's
        // work and sleep. The first frame gets almost zero.
        engine_->Frame(static_cast<double>(start - previousStart) / ticksPerSecond);
        previousStart = start;
        if (first) {
            first = false;
            if (firstFramePresented) firstFramePresented();
            StartControllers();
        }
        // Tested after the frame, so a limit of 0 seconds still runs one.
        if (seconds && engine_->clock().realtime >= *seconds) break;

        const int rate = Application::targetFrameRate();
        // A rate of zero or less means the default one. At 50 frames per second the period is 20
        // ms; a frame that took 12.5 ms leaves 7.5, cut to a sleep of 7 whole milliseconds. A
        // frame that took longer than its period is followed by the next without a sleep.
        const double period = 1.0 / (rate > 0 ? rate : Clock::kDefaultFrameRate);
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
        if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
    }
    SDL_SetEventFilter(nullptr, nullptr);
}

// Can be called repeatedly: once started, it only answers true. After a failure the flag stays
// false, so a later call tries again and the destructor does not quit a subsystem that never
// started.
bool WindowRunner::StartControllers() {
    if (controllersStarted_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warn("No game controllers: ", SDL_GetError());
        return false;
    }
    // Those already plugged in arrive as added events.
    controllersStarted_ = true;
    return true;
}

// A device index is only a position in SDL's current list, so it is exchanged at once for the
// instance id, which stays with the controller while it is connected and is what later events
// carry.
void WindowRunner::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warn("Game controller ", deviceIndex, " not opened: ", SDL_GetError());
        return;
    }
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    const auto same = [id](const Controller& c) { return c.instanceId == id; };
    // SDL may announce a controller that is already open. Opening it again only raised its
    // reference count, so closing once restores the count and the input keeps a single pad.
    if (std::any_of(controllers_.begin(), controllers_.end(), same)) {
        SDL_GameControllerClose(controller);  // already open: the extra reference goes
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    Log::Info("Game controller connected: ", name ? name : "unnamed");
    controllers_.push_back({id, controller});
    input().PadAdded(id);
}

void WindowRunner::CloseController(int instanceId) {
    auto found = std::find_if(controllers_.begin(), controllers_.end(),
                              [instanceId](const Controller& c) { return c.instanceId == instanceId; });
    // A controller that was never opened, for example because opening failed, has no entry here
    // and no pad to remove.
    if (found == controllers_.end()) return;
    SDL_GameControllerClose(found->controller);
    controllers_.erase(found);
    input().PadRemoved(instanceId);
    Log::Info("Game controller removed");
}

// `which` changes meaning with the event: a device index when a controller is added, an instance
// id in the other events.
void WindowRunner::HandleControllerEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(event.cdevice.which);  // a device index
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);  // an instance id
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<PadButton> button = PadButtonFromSdl(event.cbutton.button)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN)
                    input().PadButtonDown(event.cbutton.which, *button);
                else
                    input().PadButtonUp(event.cbutton.which, *button);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // SDL's y grows downwards; the game's grows upwards.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                input().PadAxisMoved(event.caxis.which, PadAxis::LeftX, AxisValue(event.caxis.value));
            // Fully up is -32768 in SDL. AxisValue clamps the slight excess over -1, and the minus
            // sign here turns it into +1.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                input().PadAxisMoved(event.caxis.which, PadAxis::LeftY, -AxisValue(event.caxis.value));
            break;
        default:
            break;
    }
}

// The queue is emptied even after a quit has been seen. Nothing resets `quit_`, so every later
// call answers false as well.
bool WindowRunner::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    return !quit_;
}

// Returning 0 drops the event from the queue, which is right once it has been handled here; 1 lets
// it through to HandleEvent.
int WindowRunner::FilterEvent(void* runner, SDL_Event* event) {
    auto* self = static_cast<WindowRunner*>(runner);
    // Other threads (Android's UI thread on older SDL versions) leave the event to the queue: the engine is
    // only touched from the game's thread.
    if (SDL_ThreadID() != self->gameThread_) return 1;
    return self->HandleAppEventNow(*event) ? 0 : 1;
}

// Called from the filter and again from HandleEvent, for the events that the filter let through.
// Without an attached engine there is nothing to pause, and the event counts as unhandled.
bool WindowRunner::HandleAppEventNow(const SDL_Event& event) {
    if (!engine_) return false;
    if (IsBackgroundEvent(event.type)) {
        EnterBackground();
        return true;
    }
    if (IsForegroundEvent(event.type)) {
        EnterForeground();
        return true;
    }
    return false;
}

void WindowRunner::HandleEvent(const SDL_Event& event) {
    if (HandleAppEventNow(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            // Losing the focus on a desktop has the same effect as going to the background on a
            // phone. Where a system sends both notices, the second finds `background_` set and
            // does nothing.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) EnterBackground();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) EnterForeground();
            break;
        case SDL_APP_LOWMEMORY:
            Log::Warn("The system is low on memory");
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // SDL gives finger positions as fractions of the window, so they are scaled to points
            // first: x = 0.5 in a window 540 wide is 270.
            int width = 0, height = 0;
            SDL_GetWindowSize(window_, &width, &height);
            const glm::vec2 position = WindowPointToLogical(
                {event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height)});
            // Only a finger going down may receive a new id. Movements and lifts of a finger that
            // EnterBackground has already forgotten get -1 and are ignored, so they cannot start a
            // touch halfway.
            const int id = FingerFor(event.tfinger.touchId, event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (event.type == SDL_FINGERDOWN) input().TouchDown(id, position);
            if (event.type == SDL_FINGERMOTION) input().TouchMove(id, position);
            if (event.type == SDL_FINGERUP) {
                input().TouchUp(id);
                // The id is freed only after the lift is reported; the next finger may then reuse
                // it.
                ReleaseFinger(id);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // Remembered because movement counts as a drag only while the button is down; without
            // it, plain hovering would move finger 0.
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            if (mouseDown_)
                input().TouchDown(0, WindowPointToLogical({event.button.x, event.button.y}));
            else
                input().TouchUp(0);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            input().TouchMove(0, WindowPointToLogical({event.motion.x, event.motion.y}));
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            HandleControllerEvent(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats its down event; dropping the repeats gives the input one KeyDown
            // for each press.
            if (event.key.repeat) break;
            const KeyCode key = KeyFromSdl(event.key.keysym.sym);
            if (key == KeyCode::None) break;
            if (event.type == SDL_KEYDOWN) {
                input().KeyDown(key);
                // F11 reaches the game as a key too, besides switching the window.
                if (key == KeyCode::F11) ToggleFullScreen();
            } else {
                input().KeyUp(key);
            }
            break;
        }
        default:
            break;
    }
}

// Can be entered from the filter, in the middle of SDL's event handling, as well as from the
// queue. Does its work once for each stay in the background.
void WindowRunner::EnterBackground() {
    if (background_) return;
    background_ = true;
    input().ReleaseAll();
    // Fingers that went down after the last snapshot are lifted too (a frame later), and every id is freed.
    for (const Finger& f : fingers_) input().TouchCancel(f.id);
    if (mouseDown_) input().TouchCancel(0);
    // Forgotten only after each has been cancelled above, since the loop needs their ids. New
    // touches then start again at id 1.
    fingers_.clear();
    mouseDown_ = false;
    engine_->SendApplicationPause(true);
    // Saved after the pause has been sent, so settings that the game changes in its pause handler
    // are written too.
    Settings().Save();
}

void WindowRunner::EnterForeground() {
    // A focus notice without an earlier background, such as the one when the window first opens,
    // sends no resume to the game.
    if (!background_) return;
    background_ = false;
    engine_->SendApplicationPause(false);
}

void WindowRunner::ToggleFullScreen() {
    // The current state is read from the window itself and not kept in a field, so the toggle
    // stays right even if the mode was changed elsewhere.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warn("Full screen not toggled: ", SDL_GetError());
}

glm::vec2 WindowRunner::WindowPointToLogical(glm::vec2 point) const {
    // Window points, not pixels: on high-DPI screens the two differ, and events come in points.
    int width = 0, height = 0;
    // The size is asked for on each call because the window can be resized at any time, which
    // changes the letterbox.
    SDL_GetWindowSize(window_, &width, &height);
    return Letterbox::Fit({width, height}).ToLogical(point);
}

// A finger is known by its touch device and SDL's finger id together, as two devices may use the
// same finger number.
int WindowRunner::FingerFor(std::int64_t touch, std::int64_t finger, bool allocate) {
    for (const Finger& f : fingers_)
        if (f.touch == touch && f.finger == finger) return f.id;
    if (!allocate) return -1;
    // Counting starts at 1 because 0 belongs to the mouse. With ids 1 and 3 in use, a new finger
    // gets 2.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({touch, finger, id});
    return id;
}

// Removing the entry is what makes the id free again; an id that is not in the list changes
// nothing.
void WindowRunner::ReleaseFinger(int id) {
    std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

}  // namespace engine
