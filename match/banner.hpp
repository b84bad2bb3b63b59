#pragma once
// Banner: a message over the table for each player ("Goal!", "Point!"): it pops in, holds and fades out,
// in real time, every time it is shown, restarting if it was still showing. The top copy faces the top
// player and is not shown in Solo, where the bottom copy is the only one read. It takes no touches.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace duo {

struct BannerLayout {
    glm::vec2 bottom{540, 430};
    glm::vec2 top{540, 1490};
    glm::vec2 size{900, 220};
    float fontSize = 130;
    engine::Color outline = engine::Color::Black();  // around the letters, for any table behind them
    float seconds = 1.4f;
};

class Banner : public engine::Component {
public:
    engine::Ref<engine::Text> txtAbajo, txtArriba;

    void Show(const std::string& text, engine::Color color);
    // The key's text in the current language.
    void ShowKey(const std::string& key, engine::Color color);
};

// The banner on the HUD ("Aviso", its copies "AvisoAbajo" and "AvisoArriba"), hidden until shown.
Banner& MakeBanner(engine::Transform& hud, const BannerLayout& layout = {});

}  // namespace duo
