// Whole championships from the menu, every round played to its end window as players would play it: in
// Solo the human idles and the computer plays; with two players, two hands that know none of the games.
// Set DUO_CHAMPIONSHIP_SHOTS to a folder to keep the screens of the progress after rounds 1, 4 and 7 and of
// the champion's screen, for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "app/ctrl_fin_championship.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/render_target.hpp"
#include "engine/ui/ui_element.hpp"
#include "frame/game_manager.hpp"
#include "frame/scene_names.hpp"
#include "games/magicbox/ctrl_matriz_magic.hpp"
#include "games/magicbox/ia_magicbox.hpp"
#include "match/match_controller.hpp"
#include "tests/frame_rig.hpp"

namespace duo {
namespace {

using testing::FrameRig;

constexpr double kRoundLimit = 900;  // virtual seconds: far beyond any game's capped length

// One player's hand over its half of the screen: every few frames a tap, a hold or a swipe somewhere in
// the half, clear of the pause button so that the match is never paused.
class RandomHand {
public:
    RandomHand(FrameRig& rig, int finger, float lowY, float highY, std::uint32_t seed)
        : rig_(rig), finger_(finger), lowY_(lowY), highY_(highY), generator_(seed) {}

    void Frame() {
        if (framesLeft_ == 0) {
            if (Draw(4) == 0) Begin();
            return;
        }
        at_ = glm::clamp(at_ + step_, glm::vec2(40, lowY_), glm::vec2(engine::kScreenWidth - 40, highY_));
        rig_.TouchMove(finger_, at_);
        if (--framesLeft_ == 0) rig_.TouchUp(finger_);
    }
    void Lift() {
        if (framesLeft_ > 0) rig_.TouchUp(finger_);
        framesLeft_ = 0;
    }

private:
    void Begin() {
        at_ = {40.0f + Draw(static_cast<int>(engine::kScreenWidth) - 80),
               lowY_ + Draw(static_cast<int>(highY_ - lowY_))};
        if (NearPauseButton(at_)) return;
        const int gesture = Draw(3);  // a tap, a hold without moving, a swipe
        framesLeft_ = gesture == 0 ? 1 : 3 + Draw(12);
        step_ = gesture == 2 ? glm::vec2(Draw(121) - 60, Draw(121) - 60) : glm::vec2(0);
        rig_.TouchDown(finger_, at_);
    }
    bool NearPauseButton(glm::vec2 point) {
        const engine::UIElement* pause = rig_.FindElement("BtnPause");
        return pause && glm::distance(point, pause->ScreenCenter()) < 260;
    }
    int Draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(generator_); }

    FrameRig& rig_;
    int finger_;
    float lowY_, highY_;
    std::mt19937 generator_;
    glm::vec2 at_{0}, step_{0};
    int framesLeft_ = 0;
};

class PlayedChampionshipTest : public ::testing::TestWithParam<ModoJuego> {
protected:
    PlayedChampionshipTest() {
        if (const char* folder = std::getenv("DUO_CHAMPIONSHIP_SHOTS")) {
            shots_ = folder;
            std::filesystem::create_directories(*shots_);
            renderer_ = &engine::InstallRenderer(rig.engine(), engine::RenderTarget::CreateSoftware(540, 960),
                                                 engine::DrawPolicy::OnlyScreenshots);
        }
    }
    GameManager& manager() { return *GameManager::Instance; }
    std::string SceneName() { return engine::SceneManager::GetActiveScene().name(); }
    void Screenshot(const std::string& name) {
        if (!renderer_) return;
        renderer_->RequestScreenshot(*shots_ / (ModoJuegoName(GetParam()) + "_" + name + ".png"));
        rig.RunFrames(1);
    }
    // Random hands never solve the sliding puzzle: there the bottom player plays as the computer would,
    // once the match has started.
    void SolveThePuzzleForTheBottomPlayer(const MatchController& match) {
        if (!rig.RunUntil([&] { return match.iniciado(); }, 10)) return;
        for (Ctrl_MatrizMagic* board : rig.engine().FindComponents<Ctrl_MatrizMagic>()) {
            if (board->numJugador != 2) continue;
            board->gameObject().AddComponent<IA_MagicBox>();
            board->IniciarIA();
        }
    }
    // Plays the round under way until its match is over, the hands (if any) playing it.
    bool PlayRound(RandomHand* bottom, RandomHand* top) {
        const MatchController* match = rig.engine().FindComponent<MatchController>();
        if (bottom && match->juego() == Juego::MagicBox) {
            SolveThePuzzleForTheBottomPlayer(*match);
            bottom = nullptr;
        }
        // Random presses on the colour buttons mostly cancel pushes, and two such players hold each
        // other forever: the top player stands still.
        if (match->juego() == Juego::Sumo) top = nullptr;
        for (int frame = 0; frame < static_cast<int>(kRoundLimit * 30); ++frame) {
            if (match->terminado()) break;
            if (bottom) bottom->Frame();
            if (top) top->Frame();
            rig.RunFrames(1);
        }
        if (bottom) bottom->Lift();
        if (top) top->Lift();
        return match->terminado();
    }

    FrameRig rig;

private:
    std::optional<std::filesystem::path> shots_;
    engine::RenderSystem* renderer_ = nullptr;
};

TEST_P(PlayedChampionshipTest, EveryRoundIsPlayedToItsEndAndTheSideWithMoreRoundsIsCrownedBeforeHome) {
    const bool twoPlayers = GetParam() == ModoJuego::MultiLocal;
    RandomHand bottom(rig, 1, 120, engine::kScreenHeight / 2 - 80, 11);
    RandomHand top(rig, 2, engine::kScreenHeight / 2 + 80, engine::kScreenHeight - 120, 12);
    rig.LoadScene(kMenuScene);
    rig.Press("BtnChampionship");
    rig.Press(twoPlayers ? "Btn2Players" : "Btn1Player");
    rig.RunFrames(2);
    ASSERT_TRUE(manager().modoCampeonato);

    const int rondas = manager().numRondasCampeonato;
    std::set<std::string> juegos;
    for (int ronda = 0; ronda < rondas; ++ronda) {
        const MatchController* match = rig.engine().FindComponent<MatchController>();
        ASSERT_NE(match, nullptr) << "round " << ronda + 1;
        const std::string juego(JuegoName(match->juego()));
        juegos.insert(juego);
        ASSERT_TRUE(PlayRound(twoPlayers ? &bottom : nullptr, twoPlayers ? &top : nullptr)) << juego;
        ASSERT_TRUE(rig.RunUntilActive("BtnNextGame", 10)) << juego;
        EXPECT_NE(manager().aCampeonRondasCampeonato[static_cast<std::size_t>(ronda)], 0) << juego;
        if (ronda == 0 || ronda == 3 || ronda == rondas - 1) {
            rig.RunSeconds(1.5);  // the progress display painted
            Screenshot("progress_round_" + std::to_string(ronda + 1));
        }
        rig.Press("BtnNextGame");
        rig.RunFrames(2);
    }
    EXPECT_EQ(static_cast<int>(juegos.size()), rondas) << "every round a different game";

    ASSERT_EQ(SceneName(), kFinChampionshipScene);
    const auto& rounds = manager().aCampeonRondasCampeonato;
    const int wonBottom = static_cast<int>(std::count(rounds.begin(), rounds.end(), 1));
    const int wonTop = static_cast<int>(std::count(rounds.begin(), rounds.end(), 2));
    EXPECT_EQ(manager().puntosChampP1, wonBottom);
    EXPECT_EQ(manager().puntosChampP2, wonTop);
    const Ctrl_FinChampionship& fin = *rig.engine().FindComponent<Ctrl_FinChampionship>();
    EXPECT_EQ(fin.DumpSection()["champion"], wonBottom > wonTop ? "bottom" : "top") << wonBottom << " : " << wonTop;
    if (!twoPlayers) {
        EXPECT_GT(wonTop, wonBottom) << "the computer beats an idle player";
    }

    ASSERT_TRUE(rig.RunUntil([&] { return fin.puedoSalir; }, 8));
    Screenshot("champion");
    rig.Tap({540, 700});
    rig.RunFrames(2);
    EXPECT_EQ(SceneName(), kMenuScene);
    EXPECT_FALSE(manager().modoCampeonato);
}

INSTANTIATE_TEST_SUITE_P(BothModes, PlayedChampionshipTest, ::testing::Values(ModoJuego::Solo, ModoJuego::MultiLocal),
                         [](const auto& param) { return ModoJuegoName(param.param); });

}  // namespace
}  // namespace duo
