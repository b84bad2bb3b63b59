#pragma once
// Scripts: timed input and checkpoints for scripted runs of the game. One line per action:
//   <seconds> tap X Y                      finger 0 down for one frame, then up
//   <seconds> touch ID down X Y | touch ID move X Y | touch ID up
//   <seconds> key down NAME | key up NAME  (NAME as engine::KeyFromName reads it)
//   <seconds> key tap NAME                 down for one frame, then up
//   <seconds> key hold NAME SECONDS        down, and up again that many seconds later
//   <seconds> press OBJECT                 tap the centre of the active UI element of that object
//   <seconds> screenshot FILE.png          relative to the screenshot folder
//   <seconds> dump FILE                    the state dump (engine/platform/state_dump.hpp)
//   <seconds> quit
// Times are seconds of real time since the start, never go backwards and stay within a day (kLongestRun);
// positions are logical pixels inside the screen. A byte-order mark at the start of the file is skipped.
// Blank lines and lines starting with '#' are comments. A finger or key must be down before it moves or
// comes up, and up before it goes down again (a hold keeps its key down until its end), so a forgotten
// line is caught here rather than silently ignored by the input.
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/key_code.hpp"

namespace duo {

// The latest time a line may have: a run longer than this is a mistake, not a test.
constexpr double kLongestRun = 24 * 60 * 60;

// Script text as a message shows it: at most a few dozen characters, anything but printable ASCII as \xNN
// (and a backslash as two).
std::string Excerpt(std::string_view text);

struct TapAction {
    glm::vec2 position;
};
struct TouchAction {
    enum class Phase { Down, Move, Up };
    int finger;
    Phase phase;
    glm::vec2 position;  // unused for Up
};
struct KeyAction {
    enum class Kind { Down, Up, Tap, Hold };
    engine::KeyCode key;
    Kind kind;
    double seconds = 0;  // how long a hold lasts
};
struct PressAction {
    std::string objectName;
};
// Screenshots and dumps are relative paths inside the run's output folder (--screenshot-dir).
struct ScreenshotAction {
    std::filesystem::path file;
};
struct DumpAction {
    std::filesystem::path file;
};
struct QuitAction {};

using ScriptAction =
    std::variant<TapAction, TouchAction, KeyAction, PressAction, ScreenshotAction, DumpAction, QuitAction>;

struct ScriptLine {
    int lineNumber;
    double time;
    ScriptAction action;
};

struct Script {
    std::string fileName;  // as errors name it
    std::vector<ScriptLine> lines;

    // "<fileName>:<line>: <what>", the form every script error takes.
    std::string Where(int lineNumber) const { return fileName + ":" + std::to_string(lineNumber) + ": "; }
};

struct ScriptParse {
    std::optional<Script> script;
    std::string error;  // set when script is not
};

// Reads a script's text; the first bad line makes the whole script an error.
ScriptParse ParseScript(std::string_view text, std::string fileName);
// Reads a script file; an unreadable file is an error too.
ScriptParse LoadScript(const std::filesystem::path& file);

}  // namespace duo
