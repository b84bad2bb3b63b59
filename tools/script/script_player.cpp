/*
 * Carries a parsed script out against a live engine, one frame at a time. BeginFrame settles the
 * screenshots asked for earlier, lifts keys whose holds are over, then passes due lines to Run,
 * which picks the handler by the action's type. Problems end up in Fail; the message it stores is
 * what stops BeginFrame from taking further lines. Screenshots and holds outlive their line, so
 * they wait in pendingShots_ and holds_ for a later frame.
 */
#include "tools/script/script_player.hpp"

#include <system_error>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/state_dump.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_element.hpp"

namespace duo {
namespace fs = std::filesystem;
namespace {

// Merges several lambdas into one callable for std::visit. The using line puts their call
// operators in one overload set, so an action type without a handler fails to compile.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Lets the type list be deduced from the lambdas, whose types cannot be written out.
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// Walks up from the descendant, starting with itself, so a transform counts as inside itself.
// Identity is by address.
bool IsInside(const engine::Transform& descendant, const engine::Transform& ancestor) {
    for (const engine::Transform* t = &descendant; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

}  // namespace

// The engine is handed this very object, so the engine must outlive the player, whose destructor
// takes it out again.
ScriptPlayer::ScriptPlayer(engine::Engine& engine, Script script, fs::path screenshotFolder)
    : engine_(engine), script_(std::move(script)), screenshotFolder_(std::move(screenshotFolder)) {
    engine_.AddFrameSystem(*this);
}

ScriptPlayer::~ScriptPlayer() { engine_.RemoveFrameSystem(*this); }

void ScriptPlayer::BeginFrame() {
    // Goes first so that a missing screenshot sets failure_ before the loop below can run another
    // line.
    CheckScreenshots();
    const double now = engine_.clock().realtime;
    engine::InputSystem& input = engine_.Service<engine::InputSystem>();
    // Holds end before new lines run, so a line due at the very end of a hold can press the same
    // key again. This happens after a failure too, so no held key stays down. The 1e-9 absorbs
    // rounding in the summed frame times.
    std::erase_if(holds_, [&](const Hold& hold) {
        if (hold.until > now + 1e-9) return false;
        input.KeyUp(hold.key);
        return true;
    });
    // A long frame may make several lines due, and they all run now. next_ moves on before Run is
    // entered, so the quit handler can set it to the end without a later increment pushing it
    // past.
    while (!failure_ && next_ < script_.lines.size() && script_.lines[next_].time <= now + 1e-9)
        Run(script_.lines[next_++]);
}

void ScriptPlayer::Finish() { CheckScreenshots(); }

void ScriptPlayer::Run(const ScriptLine& line) {
    engine::InputSystem& input = engine_.Service<engine::InputSystem>();
    std::visit(Overloaded{
                   [&](const TapAction& tap) {
                       // The input shows the down in one frame and the up in the next.
                       input.TouchDown(0, tap.position);
                       input.TouchUp(0);
                   },
                   [&](const TouchAction& touch) {
                       switch (touch.phase) {
                           case TouchAction::Phase::Down:
                               input.TouchDown(touch.finger, touch.position);
                               break;
                           case TouchAction::Phase::Move:
                               input.TouchMove(touch.finger, touch.position);
                               break;
                           case TouchAction::Phase::Up:
                               input.TouchUp(touch.finger);
                               break;
                       }
                   },
                   [&](const KeyAction& key) {
                       switch (key.kind) {
                           case KeyAction::Kind::Down:
                               input.KeyDown(key.key);
                               break;
                           case KeyAction::Kind::Up:
                               input.KeyUp(key.key);
                               break;
                           case KeyAction::Kind::Tap:
                               // As with a tap, the input shows the up in the frame after the down.
                               input.KeyDown(key.key);
                               input.KeyUp(key.key);
                               break;
                           case KeyAction::Kind::Hold:
                               input.KeyDown(key.key);
                               // The end counts from the line's own time, not from this frame: a
                               // hold of 0.2 at 0.1 ends at 0.3 even if it started a little late.
                               holds_.push_back({line.time + key.seconds, key.key});
                               break;
                       }
                   },
                   [&](const PressAction& press) { Press(line, press.objectName); },
                   [&](const ScreenshotAction& shot) { Screenshot(line, shot.file); },
                   [&](const DumpAction& dump) {
                       const fs::path file = screenshotFolder_ / dump.file;
                       if (!engine::WriteStateDump(engine_, file))
                           Fail(line.lineNumber, "dump " + file.string() + " could not be written");
                   },
                   [&](const QuitAction&) {
                       engine::Log::Info(script_.Where(line.lineNumber), "quit");
                       engine::Application::Quit();
                       // Quit is only a request, so the rest of the script is skipped here;
                       // otherwise lines due in this same frame would still run.
                       next_ = script_.lines.size();
                   },
               },
               line.action);
}

void ScriptPlayer::Press(const ScriptLine& line, const std::string& objectName) {
    engine::UIElement* target = nullptr;
    // The first element found wins when several objects share the name.
    for (engine::UIElement* element : engine_.FindComponents<engine::UIElement>())
        if (element->gameObject().name() == objectName) {
            target = element;
            break;
        }
    if (!target) {
        Fail(line.lineNumber, "press " + Excerpt(objectName) + ": no active UI object of that name");
        return;
    }
    const glm::vec2 centre = target->ScreenCenter();
    // The tap goes where the screen says; a window over the object takes it, as it would a player's.
    if (auto* events = engine_.FindService<engine::UIEventSystem>()) {
        // A hit on a child, such as a label on a button, counts as the target. Anything else only
        // brings a warning, and the tap is still sent.
        const engine::Graphic* hit = events->Raycast(centre);
        if (!hit || !IsInside(hit->transform(), target->transform()))
            engine::Log::Warn(script_.Where(line.lineNumber), "press ", objectName, ": its centre is covered by ",
                              hit ? hit->gameObject().name() : std::string("nothing that takes touches"));
    }
    engine::InputSystem& input = engine_.Service<engine::InputSystem>();
    input.TouchDown(0, centre);
    input.TouchUp(0);
}

void ScriptPlayer::Screenshot(const ScriptLine& line, const fs::path& relative) {
    const fs::path file = screenshotFolder_ / relative;
    // An older file of that name must not pass for this one.
    std::error_code ec;
    fs::remove(file, ec);
    if (!engine::Application::CaptureScreenshot(file)) {
        Fail(line.lineNumber, "screenshot " + file.string() + ": no renderer to take it");
        return;
    }
    // The line number is kept because a missing file is noticed only later, when the line itself
    // is long past.
    pendingShots_.push_back({line.lineNumber, file});
}

void ScriptPlayer::CheckScreenshots() {
    // The exchange empties the list, so a shot is checked once. If several are missing, the first
    // one is reported.
    for (const PendingShot& shot : std::exchange(pendingShots_, {})) {
        std::error_code ec;
        if (!fs::is_regular_file(shot.file, ec) && !failure_)
            Fail(shot.lineNumber, "screenshot " + shot.file.string() + " was not written");
    }
}

void ScriptPlayer::Fail(int lineNumber, const std::string& what) {
    failure_ = script_.Where(lineNumber) + what;
    engine::Log::Error(*failure_);
    engine::Application::Quit();
}

}  // namespace duo
