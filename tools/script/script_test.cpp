/*
 * Checks the script parser alone, without an engine. A table of bad scripts pins the exact error
 * text for each, and separate tests cover the byte-order mark, the quoting of odd words and a
 * script that uses all the verbs. The error texts are compared whole, so rewording a message in
 * the parser means changing it here as well.
 */
#include "tools/script/script.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace duo {
namespace {

// One script that must be refused, with its message. Both are string literals, so the pointers
// stay good for as long as the tests run.
struct BadScript {
    const char* text;
    const char* error;  // the whole message, line number included
};

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// BadScript. Without it a failing case would be shown as the raw bytes of two pointers.
void PrintTo(const BadScript& bad, std::ostream* out) { *out << '"' << bad.text << '"'; }

class BadScriptTest : public ::testing::TestWithParam<BadScript> {};

// A refused script must give no partial result: the optional stays empty even when earlier lines
// were good.
TEST_P(BadScriptTest, IsRefusedNamingItsLine) {
    const ScriptParse parsed = ParseScript(GetParam().text, "run.txt");
    EXPECT_FALSE(parsed.script);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// Several cases depend on state carried from line to line. A hold of 0.5 from 1 lasts until 1.5,
// so at 1.2 its key can be neither pressed nor released by another line. A tap needs finger 0, so
// it clashes with a touch that holds finger 0 down. The word nan needs its own refusal, because
// comparisons with NaN are false and range checks written as comparisons could let it through. The
// 1700 in the off-screen case is too large for x, though it would fit as y.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptTest,
    ::testing::Values(
        BadScript{"0.5 tapp 1 2", "run.txt:1: unknown verb 'tapp' (tap, touch, key, press, screenshot, dump or quit)"},
        // Comments, blank lines and Windows line ends keep the numbering.
        BadScript{"# intro\n\r\n  # indented comment\n1 quit\r\n2 tap 10\n", "run.txt:5: expected: tap X Y"},
        BadScript{"1 tap 10 20 30", "run.txt:1: expected: tap X Y"},
        BadScript{"1 tap ten 20", "run.txt:1: x 'ten' is not a number"},
        BadScript{"1 tap 10 20px", "run.txt:1: y '20px' is not a number"},
        BadScript{"1 tap 1700 200", "run.txt:1: position 1700 200 is off the 1080 x 1920 screen"},
        BadScript{"soon tap 1 2", "run.txt:1: time 'soon' is not a number"},
        BadScript{"nan quit", "run.txt:1: time 'nan' is not a number"},
        BadScript{"-1 quit", "run.txt:1: time '-1' is negative"},
        BadScript{"1e12 quit", "run.txt:1: time '1e12' is past the longest run, a day (86400 s)"},
        BadScript{"2 quit\n1 quit", "run.txt:2: time '1' is before the previous line's"},
        BadScript{"1", "run.txt:1: expected a time and a verb"},
        BadScript{"1 touch 1.5 down 1 2", "run.txt:1: finger id '1.5' is not a whole number of 0 or more"},
        BadScript{"1 touch 1 hover 1 2", "run.txt:1: touch phase 'hover' is not down, move or up"},
        BadScript{"1 touch 1 down 5", "run.txt:1: expected: touch ID down X Y"},
        BadScript{"1 touch 1 up 5 6", "run.txt:1: expected: touch ID up"},
        BadScript{"1 touch 1 move 5 6", "run.txt:1: finger 1 is not down"},
        BadScript{"1 touch 1 down 5 6\n2 touch 1 down 7 8", "run.txt:2: finger 1 is already down"},
        BadScript{"1 touch 2 down 5 6\n2 touch 2 up\n3 touch 2 up", "run.txt:3: finger 2 is not down"},
        BadScript{"1 touch 0 down 5 6\n2 tap 7 8", "run.txt:2: tap uses finger 0, which a touch line holds down"},
        BadScript{"1 key down Esc",
                  "run.txt:1: unknown key name 'Esc' (Escape, Space, Return, Left, Right, Up, Down, LeftShift, "
                  "RightShift, F11 or a letter)"},
        BadScript{"1 key up Escape", "run.txt:1: key 'Escape' is not down"},
        BadScript{"1 key press Escape", "run.txt:1: key 'press' is not down, up, tap or hold"},
        BadScript{"1 key tap",
                  "run.txt:1: expected: key down NAME, key up NAME, key tap NAME or key hold NAME SECONDS"},
        BadScript{"1 key hold W", "run.txt:1: expected: key hold NAME SECONDS"},
        BadScript{"1 key hold W 0", "run.txt:1: hold time '0' is not more than 0"},
        BadScript{"1 key hold W 0.5\n1.2 key down W", "run.txt:2: key 'W' is already down"},
        BadScript{"1 key hold W 0.5\n1.2 key up W", "run.txt:2: key 'W' is held by a hold line, which releases it"},
        BadScript{"1 key down W\n2 key tap W", "run.txt:2: key 'W' is already down"},
        BadScript{"1 press", "run.txt:1: expected: press OBJECT"},
        BadScript{"1 press Btn 1", "run.txt:1: expected: press OBJECT"},
        BadScript{"1 screenshot menu.jpg", "run.txt:1: screenshot file 'menu.jpg' must end in .png"},
        BadScript{"1 screenshot ../menu.png",
                  "run.txt:1: screenshot file '../menu.png' must be a path inside the output folder"},
        BadScript{"1 screenshot /tmp/menu.png",
                  "run.txt:1: screenshot file '/tmp/menu.png' must be a path inside the output folder"},
        BadScript{"1 dump", "run.txt:1: expected: dump FILE"},
        BadScript{"1 dump ../state.json", "run.txt:1: dump file '../state.json' must be a path inside the output folder"},
        BadScript{"1 dump /tmp/state.json", "run.txt:1: dump file '/tmp/state.json' must be a path inside the output folder"}, BadScript{"1 quit now", "run.txt:1: expected: quit"}));

TEST(ScriptTest, AByteOrderMarkAtTheStartIsSkipped) {
    // The literal is in two pieces because a hex escape takes in every hex digit after it: written
    // together, the 1 would become part of the last escape. If the mark were not skipped, the time
    // would read as those three bytes and a 1, which is no number.
    const ScriptParse parsed = ParseScript("\xEF\xBB\xBF" "1 quit\n", "run.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    EXPECT_EQ(parsed.script->lines.size(), 1u);
}

// Odd words come back in error messages, so they must not break the terminal or flood the log.
TEST(ScriptTest, MessagesQuoteAShortPrintableExcerptOfOddWords) {
    using namespace std::string_literals;
    const std::string verbs = " (tap, touch, key, press, screenshot, dump or quit)";
    // The s suffix keeps the zero byte in the first text, which would otherwise end there. The
    // second holds an escape sequence that terminals act on, and one backslash that must come back
    // as two. The third is a word of 10 << 20 = 10485760 bytes, of which 40 are shown, followed by
    // the full size.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1 ta\0p 1 2"s, "run.txt:1: unknown verb 'ta\\x00p'" + verbs},
        {"1 tap\x1B[2J\\ 1 2", "run.txt:1: unknown verb 'tap\\x1B[2J\\\\'" + verbs},
        {"1 " + std::string(10 << 20, 'x'),
         "run.txt:1: unknown verb '" + std::string(40, 'x') + "... (10485760 bytes)'" + verbs},
    };
    for (const auto& [text, error] : cases) {
        const ScriptParse parsed = ParseScript(text, "run.txt");
        EXPECT_FALSE(parsed.script);
        EXPECT_EQ(parsed.error, error);
    }
}

TEST(ScriptTest, ReadsEveryVerbInOrder) {
    // Two lines share the time 6.5, which is allowed since times need only not go backwards. The
    // hold from 6 for 0.5 ends exactly there, so the tap of the same key must be accepted.
    const ScriptParse parsed = ParseScript(
        "0.5 tap 540 300\n"
        "1.0 touch 1 down 200 1700\n1.2 touch 1 move 260 1650\n1.4 touch 1 up\n"
        "2.0 key down Escape\n2.1 key up Escape\n"
        "3 press Btn1Player\n4 screenshot shots/menu.png\n5 dump state.json\n"
        "6 key hold LeftShift 0.5\n6.5 key tap LeftShift\n6.5 quit\n",
        "run.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const std::vector<ScriptLine>& lines = parsed.script->lines;
    // Stops the test here on a wrong count, because the checks below index the vector directly.
    ASSERT_EQ(lines.size(), 12u);
    // std::get throws when the line holds another kind of action, and that fails the test too.
    EXPECT_EQ(std::get<TapAction>(lines[0].action).position, glm::vec2(540, 300));
    const auto& move = std::get<TouchAction>(lines[2].action);
    EXPECT_EQ(move.finger, 1);
    EXPECT_EQ(move.phase, TouchAction::Phase::Move);
    EXPECT_EQ(move.position, glm::vec2(260, 1650));
    EXPECT_EQ(std::get<TouchAction>(lines[3].action).phase, TouchAction::Phase::Up);
    EXPECT_EQ(std::get<KeyAction>(lines[4].action).key, engine::KeyCode::Escape);
    EXPECT_EQ(std::get<KeyAction>(lines[5].action).kind, KeyAction::Kind::Up);
    EXPECT_EQ(std::get<PressAction>(lines[6].action).objectName, "Btn1Player");
    EXPECT_EQ(std::get<ScreenshotAction>(lines[7].action).file, "shots/menu.png");
    EXPECT_EQ(std::get<DumpAction>(lines[8].action).file, "state.json");
    const auto& hold = std::get<KeyAction>(lines[9].action);
    EXPECT_EQ(hold.key, engine::KeyCode::LeftShift);
    EXPECT_EQ(hold.kind, KeyAction::Kind::Hold);
    // 0.5 is exact in binary, so plain equality will do; 2.1 is not, hence the looser comparison
    // further down.
    EXPECT_EQ(hold.seconds, 0.5);
    EXPECT_EQ(std::get<KeyAction>(lines[10].action).kind, KeyAction::Kind::Tap);  // the hold is over
    EXPECT_TRUE(std::holds_alternative<QuitAction>(lines[11].action));
    // Line numbers count from 1 and indexes from 0. They differ by exactly one here because the
    // text has no blank or comment lines.
    EXPECT_EQ(lines[11].lineNumber, 12);
    EXPECT_DOUBLE_EQ(lines[5].time, 2.1);
}

}  // namespace
}  // namespace duo
