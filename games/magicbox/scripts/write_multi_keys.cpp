// magicbox_write_multi_keys: writes multi_keys.txt, a two-player match played at the keys from the menu
// to the end window and back, for the board in a state dump. Both players follow the CPU's plan for the
// layout, one swipe at a time, the bottom one faster, so the bottom board is done first. The script
// dumps its own board at 8.9 s; to write it afresh (after a change to the layout or its random draws):
//   duo-arcade --headless --seed 1 --seconds 9 --data-dir $(mktemp -d)
//       --script games/magicbox/scripts/multi_keys.txt       (one command)
//   magicbox_write_multi_keys magicbox_multi_keys_board.json > games/magicbox/scripts/multi_keys.txt
//
// A swipe: the press held for 6 frames, the direction for 2 of them (39 px, past the swipe threshold of
// 20 px), then the finger back where it was, unpressed. Each finger swipes beside its board, never on a
// tile, so the press cannot also count as a tap on a tile next to the hole.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "games/magicbox/magic_board.hpp"
#include "games/magicbox/magicbox_solver.hpp"

namespace duo {
namespace {

constexpr int kMaxTurns = 2000;
constexpr double kStart = 9.0;        // the first swipe, once the countdown is over
constexpr double kBottomEvery = 0.4;  // a move lasts 0.3 s; a swipe during it would be lost
constexpr double kTopEvery = 0.6;

// One player's keys, by the direction of the solver's move (the tile beside the hole that slides in).
struct Player {
    const char* press;
    // For the moves (0, 1), (1, 0), (0, -1), (-1, 0), and their opposites to come back.
    std::array<const char*, 4> keys;
    std::array<const char*, 4> back;
};

// The top board is turned to face its player, so the same move is the opposite swipe on the screen.
constexpr Player kBottom{"Space", {"W", "A", "S", "D"}, {"S", "D", "W", "A"}};
constexpr Player kTop{"Return", {"Down", "Right", "Up", "Left"}, {"Up", "Left", "Down", "Right"}};

int Index(glm::ivec2 move) {
    if (move == glm::ivec2(0, 1)) return 0;
    if (move == glm::ivec2(1, 0)) return 1;
    return move == glm::ivec2(0, -1) ? 2 : 3;
}

// The solver's moves on a board of values, those that slid a tile.
std::vector<glm::ivec2> Plan(MagicGrid<int> board, MagicGrid<int> target) {
    class Recorder final : public MagicBoard {
    public:
        explicit Recorder(MagicGrid<int> values) : board_(std::move(values)) {}
        int numColumnas() const override { return board_.numColumnas(); }
        int numFilas() const override { return board_.numFilas(); }
        int ObtValorPos(int x, int y) const override { return board_.ObtValorPos(x, y); }
        void Swipe(int movX, int movY) override {
            const int before = board_.numMovimientos();
            board_.Swipe(movX, movY);
            if (board_.numMovimientos() > before) moves.push_back({movX, movY});
        }
        std::vector<glm::ivec2> moves;

    private:
        ValueBoard board_;
    };
    Recorder recorder(std::move(board));
    MagicBoxSolver plan;
    plan.Iniciar(recorder, std::move(target));
    for (int turn = 0; turn < kMaxTurns && plan.MovimientoIA(); ++turn) {
    }
    return recorder.moves;
}

// Rows as the state dump writes them: rows[y][x].
MagicGrid<int> Grid(const nlohmann::json& rows) {
    MagicGrid<int> grid(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.numFilas(); ++y)
        for (int x = 0; x < grid.numColumnas(); ++x) grid(x, y) = rows.at(y).at(x).get<int>();
    return grid;
}

std::string Line(double time, const std::string& action) {
    char when[32];
    std::snprintf(when, sizeof when, "%.1f", time);
    return std::string(when) + " " + action;
}

// The swipes of one player from `start`, every `every` seconds, up to `until`.
void Swipes(const Player& player, const std::vector<glm::ivec2>& moves, double start, double every, double until,
            std::vector<std::pair<double, std::string>>& lines) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const double t = start + every * static_cast<double>(i);
        if (t > until) return;
        const int k = Index(moves[i]);
        lines.push_back({t, std::string("key hold ") + player.press + " 0.2"});
        lines.push_back({t + 0.1, std::string("key hold ") + player.keys[k] + " 0.06"});
        lines.push_back({t + 0.3, std::string("key hold ") + player.back[k] + " 0.06"});
    }
}

int Write(const nlohmann::json& dump) {
    const nlohmann::json& match = dump.at("match");
    const MagicGrid<int> target = Grid(match.at("target"));
    const std::vector<glm::ivec2> bottom = Plan(Grid(match.at("boardBottom")), target);
    const std::vector<glm::ivec2> top = Plan(Grid(match.at("boardTop")), target);
    if (bottom.empty()) {
        std::cerr << "the solver found no moves for the bottom board\n";
        return 1;
    }
    const double done = kStart + kBottomEvery * static_cast<double>(bottom.size() - 1) + 0.2;

    std::vector<std::pair<double, std::string>> lines{
        {3.0, "press BtnAllGames"},
        {3.5, "press BtnGame_MagicBox"},
        {4.0, "press Btn2Players"},
        {5.0, "key tap Space"},  // the tutorial's OK button lies under the bottom finger's start
        // Each finger to the side of its board: the bottom one to the left, the top one to its right.
        {5.5, "key hold A 0.39"},
        {5.5, "key hold Right 0.39"},
        {8.0, "screenshot magicbox_keys_countdown.png"},
        {8.9, "dump magicbox_multi_keys_board.json"},
        {kStart + 10, "screenshot magicbox_keys_play.png"},
        {done + 1, "dump magicbox_multi_keys_end.json"},
        // The bottom finger to the end window's Home button, pressed once the buttons show.
        {done + 1.5, "key hold D 0.53"},
        {done + 2.1, "key hold S 0.33"},
        {done + 3, "screenshot magicbox_keys_end_window.png"},
        {done + 5, "key tap Space"},
        {done + 6.5, "dump magicbox_multi_keys_menu.json"},
        {done + 7, "quit"},
    };
    Swipes(kBottom, bottom, kStart, kBottomEvery, done, lines);
    Swipes(kTop, top, kStart + 0.2, kTopEvery, done, lines);
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::cout << "# Two players at the keys, from the menu to the end window and back: both follow the CPU's plan\n"
                 "# for this layout (seed 1), one swipe at a time beside their boards, the bottom player faster,\n"
                 "# and the bottom board is done first. Written by magicbox_write_multi_keys (see\n"
                 "# games/magicbox/scripts/write_multi_keys.cpp, which also tells how to write it afresh).\n"
                 "# Run: duo-arcade --headless --seed 1 --data-dir $(mktemp -d) --script "
                 "games/magicbox/scripts/multi_keys.txt --screenshot-dir DIR\n";
    for (const auto& [time, action] : lines) std::cout << Line(time, action) << "\n";
    return 0;
}

}  // namespace
}  // namespace duo

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: magicbox_write_multi_keys STATE_DUMP.json > multi_keys.txt\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_discarded() || !dump.contains("match") || !dump["match"].contains("boardBottom")) {
        std::cerr << argv[1] << ": not a state dump of a Magic box match\n";
        return 2;
    }
    return duo::Write(dump);
}
