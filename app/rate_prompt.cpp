/*
 * Builds the rate prompt as a canvas with a backdrop, a panel, a row of stars, two texts and two
 * buttons. It keeps no state of its own: each button hands the answer to the GameManager, and the
 * canvas starts hidden until it is opened.
 */
#include "app/rate_prompt.hpp"

#include <cmath>
#include <numbers>

#include "frame/game_manager.hpp"
#include "frame/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace duo {
namespace {

engine::SpriteRef FiveStars() {
    return engine::MakeSprite("rate_stars", 5, [](engine::SpritePainter& p) {
        for (int s = 0; s < 5; ++s) {
            std::vector<glm::vec2> star;
            const glm::vec2 centre{-2.0f + static_cast<float>(s), 0};
            for (int i = 0; i < 10; ++i) {
                // Ten corners, 36 degrees apart, starting at 90 degrees: even ones lie at radius
                // 0.46 and odd ones at 0.2, which gives five points. The centres are 1 apart, so
                // neighbouring stars do not touch.
                const float a = std::numbers::pi_v<float> * (0.5f + 0.2f * static_cast<float>(i));
                star.push_back(centre + glm::vec2(std::cos(a), std::sin(a)) * (i % 2 ? 0.2f : 0.46f));
            }
            p.Polygon(star, palette::kAccent);
        }
    });
}

}  // namespace

engine::GameObject& BuildRatePrompt(engine::Transform& parent) {
    engine::GameObject& canvas = ui::MakeCanvas(parent.gameObject().scene(), "RatePrompt", 45, &parent);
    engine::Transform& root = canvas.transform();
    ui::MakeBackdrop(root);
    engine::Transform& box = ui::MakePanel(root, "Panel", {540, 960}, {900, 860}, palette::kPanel, 56).transform();
    auto& stars = ui::MakeNode(box, "Stars", {0, 290}).AddComponent<engine::Image>();
    // Five to one, like the row of stars, so that they are not stretched.
    stars.size = {600, 120};
    stars.sprite = FiveStars();
    ui::MakeLabel(box, "Title", {0, 150}, {800, 100}, "rate_titulo", 68, palette::kInk, true);
    ui::MakeLabel(box, "Text", {0, 10}, {780, 180}, "rate_texto", 44, palette::kInkDim).wrap = true;
    // The manager is looked up at the press, not captured while building.
    ui::MakeButton(box, "BtnRateYes", {0, -170}, {620, 140}, palette::kGood, "rate_si").button.AddListener([] {
        if (GameManager::Instance) GameManager::Instance->RateSi();
    });
    ui::MakeButton(box, "BtnRateNo", {0, -330}, {620, 120}, palette::kNeutral, "rate_no", 44).button.AddListener([] {
        if (GameManager::Instance) GameManager::Instance->RateNo();
    });
    canvas.SetActive(false);
    return canvas;
}

}  // namespace duo
