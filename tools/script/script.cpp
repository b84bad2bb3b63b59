/*
 * Turns a text script into a list of timed actions, or into one message about the first bad line.
 * LoadScript reads the file and hands it to ParseScript, which splits lines into words and has
 * Action convert them one by one. HeldState carries the fingers and keys that are down from line
 * to line, so an impossible sequence is refused before anything is run. Helpers report faults by
 * throwing LineError, which ParseScript catches and prefixes with the file and line.
 */
#include "tools/script/script.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/screen.hpp"

namespace duo {
namespace {

// A bad line: its message, without the "file:line: " prefix.
struct LineError {
    std::string message;
};

// The words are views into the line, so the script text must outlive them. A carriage return
// counts as space, so files with Windows line ends parse the same. The casts are needed because
// isspace is undefined for negative values.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Trailing space leaves an empty stretch at the end, which is not added; ParseScript
        // relies on this when it looks at a word's first character.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::string Quoted(std::string_view word) { return "'" + Excerpt(word) + "'"; }

// The whole word must be used up, so "1.5s" fails although it starts with a number. from_chars
// also accepts "inf" and "nan", hence the check for a finite value.
double Number(std::string_view word, const char* what) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw LineError{std::string(what) + " " + Quoted(word) + " is not a number"};
    return value;
}

// The edges count as on the screen, so 0 and the full width or height are accepted.
glm::vec2 Position(std::string_view x, std::string_view y) {
    const glm::vec2 p{Number(x, "x"), Number(y, "y")};
    if (p.x < 0 || p.x > engine::kScreenWidth || p.y < 0 || p.y > engine::kScreenHeight)
        throw LineError{"position " + Excerpt(x) + " " + Excerpt(y) + " is off the 1080 x 1920 screen"};
    return p;
}

// "1.0" is refused because ".0" is left unread, and a number too large for an int sets the error.
int Finger(std::string_view word) {
    int finger = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), finger);
    if (error != std::errc() || end != word.data() + word.size() || finger < 0)
        throw LineError{"finger id " + Quoted(word) + " is not a whole number of 0 or more"};
    return finger;
}

// The 2 stands for the time and the verb: "tap X Y" has two arguments and so four words.
void ExpectArguments(const std::vector<std::string_view>& words, std::size_t count, const char* usage) {
    if (words.size() != count + 2) throw LineError{std::string("expected: ") + usage};
}

// The fingers and keys held so far, so moves and releases are checked against them; a key is held until
// the end of its hold, or for good after a plain down.
struct HeldState {
    // No finite time reaches infinity, so EndHoldsBy leaves such a key down until an up line
    // removes it.
    static constexpr double kUntilReleased = std::numeric_limits<double>::infinity();

    std::set<int> fingers;
    // Maps a key to the time at which its hold ends.
    std::map<engine::KeyCode, double> keys;

    // A hold that ends exactly at this time is over: a key held at 1 for 2 seconds can be pressed
    // again by a line at 3.
    void EndHoldsBy(double time) {
        std::erase_if(keys, [time](const auto& key) { return key.second <= time; });
    }
};

// A file a screenshot or dump line writes stays inside the run's output folder.
std::filesystem::path InsideOutputFolder(std::string_view verb, std::string_view word) {
    // Judges the path by its text and does not look at the disk. A ".." part is refused wherever
    // it stands, so "a/../b.png" fails even though it would end up inside, while "a..b.png"
    // passes.
    const std::filesystem::path file(word);
    if (file.empty() || file.is_absolute() ||
        std::any_of(file.begin(), file.end(), [](const auto& part) { return part == ".."; }))
        throw LineError{std::string(verb) + " file " + Quoted(word) + " must be a path inside the output folder"};
    return file;
}

// Needs at least two words, and holds that are over by this time already dropped from the held
// state; ParseScript sees to both. A successful line also updates that state for the lines after
// it.
ScriptAction Action(const std::vector<std::string_view>& words, double time, HeldState& held) {
    const std::string_view verb = words[1];
    if (verb == "tap") {
        ExpectArguments(words, 2, "tap X Y");
        if (held.fingers.contains(0)) throw LineError{"tap uses finger 0, which a touch line holds down"};
        return TapAction{Position(words[2], words[3])};
    }
    if (verb == "touch") {
        // The number of arguments depends on the phase, so this first makes sure that the finger
        // and the phase can be read.
        if (words.size() < 4) throw LineError{"expected: touch ID down X Y, touch ID move X Y or touch ID up"};
        const int finger = Finger(words[2]);
        const std::string_view phase = words[3];
        if (phase == "down" || phase == "move") {
            ExpectArguments(words, 4, phase == "down" ? "touch ID down X Y" : "touch ID move X Y");
            const glm::vec2 position = Position(words[4], words[5]);
            const bool isDown = held.fingers.contains(finger);
            if (phase == "down" && isDown) throw LineError{"finger " + std::to_string(finger) + " is already down"};
            if (phase == "move" && !isDown) throw LineError{"finger " + std::to_string(finger) + " is not down"};
            // For a move the finger is already in the set, and inserting it again changes nothing.
            held.fingers.insert(finger);
            return TouchAction{finger, phase == "down" ? TouchAction::Phase::Down : TouchAction::Phase::Move, position};
        }
        if (phase == "up") {
            ExpectArguments(words, 2, "touch ID up");
            // erase returns how many it removed, so 0 means the finger was not down.
            if (!held.fingers.erase(finger)) throw LineError{"finger " + std::to_string(finger) + " is not down"};
            return TouchAction{finger, TouchAction::Phase::Up, {0, 0}};
        }
        throw LineError{"touch phase " + Quoted(phase) + " is not down, move or up"};
    }
    if (verb == "key") {
        // A line with nothing after "key" gets an empty kind and then fails the argument count,
        // before words[3] is read.
        const std::string_view kind = words.size() > 2 ? words[2] : std::string_view();
        if (kind == "hold")
            ExpectArguments(words, 3, "key hold NAME SECONDS");
        else
            ExpectArguments(words, 2, "key down NAME, key up NAME, key tap NAME or key hold NAME SECONDS");
        const engine::KeyCode key = engine::KeyFromName(words[3]);
        if (key == engine::KeyCode::None)
            throw LineError{"unknown key name " + Quoted(words[3]) +
                            " (Escape, Space, Return, Left, Right, Up, Down, LeftShift, RightShift, F11 or a letter)"};
        const auto found = held.keys.find(key);
        if (kind == "up") {
            if (found == held.keys.end()) throw LineError{"key " + Quoted(words[3]) + " is not down"};
            // An end time other than infinity means a hold line owns the key, and a manual release
            // would clash with the one that hold makes.
            if (found->second != HeldState::kUntilReleased)
                throw LineError{"key " + Quoted(words[3]) + " is held by a hold line, which releases it"};
            held.keys.erase(found);
            return KeyAction{key, KeyAction::Kind::Up};
        }
        if (kind != "down" && kind != "tap" && kind != "hold")
            throw LineError{"key " + Quoted(kind) + " is not down, up, tap or hold"};
        // Reached by down, tap and hold, which all need the key to be up.
        if (found != held.keys.end()) throw LineError{"key " + Quoted(words[3]) + " is already down"};
        // A tap is not recorded as held, so another tap of the same key may follow even at the
        // same time.
        if (kind == "tap") return KeyAction{key, KeyAction::Kind::Tap};
        if (kind == "down") {
            held.keys[key] = HeldState::kUntilReleased;
            return KeyAction{key, KeyAction::Kind::Down};
        }
        const double seconds = Number(words[4], "hold time");
        if (seconds <= 0) throw LineError{"hold time " + Quoted(words[4]) + " is not more than 0"};
        // A hold of 1.5 seconds at time 2 keeps the key taken until 3.5.
        held.keys[key] = time + seconds;
        return KeyAction{key, KeyAction::Kind::Hold, seconds};
    }
    if (verb == "press") {
        ExpectArguments(words, 1, "press OBJECT");
        if (held.fingers.contains(0)) throw LineError{"press uses finger 0, which a touch line holds down"};
        // Copied because the words are views into the script text. Names are split at spaces like
        // everything else, so an object name containing one fails the argument count.
        return PressAction{std::string(words[2])};
    }
    if (verb == "screenshot") {
        ExpectArguments(words, 1, "screenshot FILE.png");
        const std::filesystem::path file = InsideOutputFolder(verb, words[2]);
        // A lower-case copy is compared, so ".PNG" is accepted too, and the path itself keeps its
        // spelling.
        std::string extension = file.extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".png") throw LineError{"screenshot file " + Quoted(words[2]) + " must end in .png"};
        return ScreenshotAction{file};
    }
    if (verb == "dump") {
        ExpectArguments(words, 1, "dump FILE");
        return DumpAction{InsideOutputFolder(verb, words[2])};
    }
    if (verb == "quit") {
        ExpectArguments(words, 0, "quit");
        // Lines after a quit are still parsed, and a fault in them still rejects the script.
        return QuitAction{};
    }
    throw LineError{"unknown verb " + Quoted(verb) + " (tap, touch, key, press, screenshot, dump or quit)"};
}

}  // namespace

// Makes text fit for a one-line message by cutting it to 40 bytes and escaping what is not
// printable ASCII. It works on bytes, so an "é" in UTF-8 shows as \xC3\xA9. A text of 41 bytes
// shows its first 40 and then "... (41 bytes)".
std::string Excerpt(std::string_view text) {
    constexpr std::size_t kShown = 40;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        // Doubled so that a backslash in the text cannot be mistaken for the start of an escape.
        if (c == '\\') {
            shown += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            // The upper four bits give the first digit and the lower four the second: byte 27
            // becomes \x1B.
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        }
    }
    if (text.size() > kShown) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

// On failure the result holds no script, not even the good lines before the bad one. A text with
// nothing but blank lines and comments gives an empty script and no error.
ScriptParse ParseScript(std::string_view text, std::string fileName) {
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Script script{std::move(fileName), {}};
    HeldState held;
    double lastTime = 0;
    int lineNumber = 0;
    std::size_t start = 0;
    // After the last line, start becomes one more than the size, which ends the loop. A text
    // ending in a newline yields one more empty line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the number matches what an
        // editor shows.
        ++lineNumber;

        const std::vector<std::string_view> words = Words(line);
        // A '#' opens a comment as the first word of a line; further along it is an ordinary
        // character.
        if (words.empty() || words[0].front() == '#') continue;
        try {
            if (words.size() < 2) throw LineError{"expected a time and a verb"};
            const double time = Number(words[0], "time");
            if (time < 0) throw LineError{"time " + Quoted(words[0]) + " is negative"};
            if (time > kLongestRun)
                throw LineError{"time " + Quoted(words[0]) + " is past the longest run, a day (" +
                                std::to_string(static_cast<int>(kLongestRun)) + " s)"};
            // Equal times are allowed, so several actions can share a moment and keep their order
            // in the file.
            if (time < lastTime) throw LineError{"time " + Quoted(words[0]) + " is before the previous line's"};
            lastTime = time;
            // Must come before Action, or a key whose hold has just run out would be refused as
            // already down.
            held.EndHoldsBy(time);
            script.lines.push_back({lineNumber, time, Action(words, time, held)});
        } catch (const LineError& error) {
            return {std::nullopt, script.Where(lineNumber) + error.message};
        }
    }
    return {std::move(script), {}};
}

ScriptParse LoadScript(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, so the sizes that Excerpt reports are those of the
    // file.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot read the script"};
    std::stringstream content;
    content << in.rdbuf();
    // The temporary string lives until ParseScript returns, which is long enough because the
    // actions keep no views into it.
    return ParseScript(content.str(), file.string());
}

}  // namespace duo
