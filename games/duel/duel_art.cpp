/*
 * Paints the duel's pictures, from the street down to the radio's sound waves. Each public
 * function hands MakeSprite a name, an aspect (width over height) and a painter that draws in a
 * space one unit high and as wide as the aspect, with (0, 0) at the centre and y upwards. Order
 * matters: a later shape covers an earlier one, so rims and bands come from laying a smaller shape
 * on a larger. Rect and Ellipse take full sizes, Circle a radius. The functions share no state; a
 * side's colours come in as an argument and the painter keeps its own copy.
 */
#include "games/duel/duel_art.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "frame/icon_painting.hpp"

namespace duo::duel {

using engine::Color;
using engine::SpritePainter;
using glm::vec2;
using namespace look;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The angle is in radians, counterclockwise from the right, so kPi / 2 points straight up.
vec2 Polar(float radio, float angulo) { return {radio * std::cos(angulo), radio * std::sin(angulo)}; }

// `base` is the middle of the foot. `alto` sets the heights and `escala` the widths, so the two
// can change apart. The left arm spans 0.36 to 0.74 of the height and the right one 0.55 to 0.85;
// the short bars at 0.38 and 0.57 join their lower ends to the trunk.
void Cactus(SpritePainter& p, vec2 base, float alto, float escala) {
    const float grueso = 0.032f * escala;
    p.Rect(base + vec2(0, alto / 2), {grueso, alto}, kCactus, grueso / 2);
    p.Rect(base + vec2(-0.028f * escala, alto * 0.55f), {grueso * 0.8f, alto * 0.38f}, kCactus, grueso * 0.4f);
    p.Rect(base + vec2(-0.015f * escala, alto * 0.38f), {0.03f * escala, grueso * 0.7f}, kCactus, grueso * 0.3f);
    p.Rect(base + vec2(0.028f * escala, alto * 0.7f), {grueso * 0.8f, alto * 0.3f}, kCactus, grueso * 0.4f);
    p.Rect(base + vec2(0.015f * escala, alto * 0.57f), {0.03f * escala, grueso * 0.7f}, kCactus, grueso * 0.3f);
    p.Rect(base + vec2(-grueso * 0.15f, alto / 2), {grueso * 0.25f, alto * 0.85f}, kCactusLuz, grueso * 0.12f);
}

// The smaller stone's offset is scaled along with the sizes, so the pair overlaps in the same way
// at any `escala`.
void Piedras(SpritePainter& p, vec2 centro, float escala) {
    p.Ellipse(centro, vec2(0.03f, 0.018f) * escala, kPiedra);
    p.Ellipse(centro + vec2(0.022f, -0.006f) * escala, vec2(0.018f, 0.012f) * escala, kPiedra);
}

}  // namespace

engine::SpriteRef CalleSprite() {
    constexpr float kAspecto = 1080.0f / 1920.0f;
    return engine::MakeSprite("duel street", kAspecto, [](SpritePainter& p) {
        // Painter units are 1920 canvas pixels; (0, 0) is the centre of the screen.
        const auto px = [](float x, float y) { return vec2((x - 540) / 1920, (y - 960) / 1920); };
        // Sizes are multiplied by u and not passed through px, which would also subtract the
        // centre: the road's 700 * u is about 0.365, while px(540, 960) is (0, 0).
        const float u = 1.0f / 1920;
        p.Rect({0, 0}, {kAspecto, 1}, kTierra);
        p.Rect(px(540, 960), {700 * u, 1}, kCalle);
        for (const float x : {400.0f, 680.0f}) p.Rect(px(x, 960), {10 * u, 1}, kRodada);
        // The halves, faintly in their sides' colours.
        p.Rect(px(540, 480), {kAspecto, 0.5f}, palette::kBottom.WithAlpha(0.07f));
        p.Rect(px(540, 1440), {kAspecto, 0.5f}, palette::kTop.WithAlpha(0.07f));
        // Boardwalks along both edges.
        for (const float x : {45.0f, 1035.0f}) {
            p.Rect(px(x, 960), {90 * u, 1}, kTablas);
            // Joints every 64 pixels from 30 to 1886, thirty on each boardwalk.
            for (float y = 30; y < 1920; y += 64) p.Rect(px(x, y), {90 * u, 6 * u}, kJuntaTablas);
        }
        // The centre line, dashed.
        for (float x = 110; x < 1000; x += 70) p.Rect(px(x, 960), {40 * u, 8 * u}, kLineaCentro, 4 * u);
        // A cactus and stones by each half's left edge, as each player sees it.
        Cactus(p, px(150, 540), 150 * u, 1);
        Cactus(p, px(930, 1380), 150 * u, 1);
        // Each pair is placed by a half turn about the centre, (x, y) to (1080 - x, 1920 - y):
        // (250, 860) goes with (830, 1060). Move both or the halves stop matching.
        Piedras(p, px(250, 860), 1);
        Piedras(p, px(830, 1060), 1);
        Piedras(p, px(780, 80), 0.8f);
        Piedras(p, px(300, 1840), 0.8f);
    });
}

engine::SpriteRef SombraSprite() {
    return engine::MakeSprite("duel shadow", 2, [](SpritePainter& p) { p.Ellipse({0, 0}, {2, 1}, kSombra); });
}

engine::SpriteRef SombreroSprite(const Colores& lado) {
    return engine::MakeSprite("duel hat", 1, [lado](SpritePainter& p) {
        p.Circle({0, 0}, 0.5f, Color::Lerp(kSombreroAla, Color::Black(), 0.3f));
        p.Circle({0, 0}, 0.46f, kSombreroAla);
        p.Ellipse({0, 0.02f}, {0.56f, 0.62f}, lado.principal);  // the band
        p.Ellipse({0, 0.02f}, {0.48f, 0.54f}, kSombreroCopa);
        // The crease along the crown and a touch of light on the brim.
        p.Ellipse({0, 0.02f}, {0.1f, 0.38f}, Color::Lerp(kSombreroCopa, Color::Black(), 0.25f));
        p.Ellipse({-0.26f, 0.2f}, {0.14f, 0.08f}, Color::White().WithAlpha(0.14f));
    });
}

// The hair goes over the ears and leaves only their outer 0.08 in sight. The nose reaches 0.44 up,
// just past the hair's 0.42, which shows the way the head faces.
engine::SpriteRef CabezaSprite() {
    return engine::MakeSprite("duel head", 1, [](SpritePainter& p) {
        p.Circle({-0.4f, 0}, 0.1f, kPiel);  // the ears
        p.Circle({0.4f, 0}, 0.1f, kPiel);
        p.Circle({0, 0}, 0.42f, kPelo);
        p.Ellipse({0, 0.2f}, {0.6f, 0.42f}, kPiel);  // the brow and nose, towards the other player
        p.Circle({0, 0.36f}, 0.08f, Color::Lerp(kPiel, Color::Black(), 0.15f));
    });
}

engine::SpriteRef PonchoSprite(const Colores& lado) {
    return engine::MakeSprite("duel poncho", 2, [lado](SpritePainter& p) {
        p.Ellipse({0, 0}, {2, 1}, lado.oscuro);
        // Raised by 0.03, so the dark edge is 0.08 deep at the back and only 0.02 at the front.
        p.Ellipse({0, 0.03f}, {1.9f, 0.9f}, lado.principal);
        // A zigzag band across the shoulders.
        std::vector<vec2> zigzag;
        // Thirteen points from x = -0.78 to 0.78. The count is odd, so the band starts and ends on
        // a low point and looks the same on both sides.
        for (int i = 0; i <= 12; ++i)
            zigzag.push_back({-0.78f + 0.13f * static_cast<float>(i), i % 2 == 0 ? -0.1f : 0.02f});
        p.Line(zigzag, 0.07f, lado.claro);
    });
}

engine::SpriteRef BrazoSprite(const Colores& lado) {
    constexpr float kAspecto = 90.0f / 230.0f;
    // The sleeve starts at -0.5 and the barrel ends at 0.5, the picture's full height, so the
    // shoulder and the muzzle lie exactly on its edges. Keep that if the parts are resized.
    return engine::MakeSprite("duel arm", kAspecto, [lado](SpritePainter& p) {
        // Sleeve from the shoulder, the hand, and the revolver pointing on along the arm.
        p.Rect({0, -0.3f}, {0.3f, 0.4f}, lado.oscuro, 0.15f);
        p.Rect({0, -0.31f}, {0.22f, 0.36f}, lado.principal, 0.11f);
        p.Rect({0.05f, 0.2f}, {0.22f, 0.22f}, kMetal, 0.04f);       // the cylinder
        p.Rect({0.05f, 0.37f}, {0.09f, 0.26f}, kMetal, 0.03f);      // the barrel
        p.Rect({0.02f, 0.37f}, {0.025f, 0.22f}, kMetalLuz, 0.01f);  // its shine
        p.Rect({-0.02f, 0.04f}, {0.16f, 0.14f}, kCulata, 0.04f);    // the grip, in the hand
        // Painted last, so that the hand closes over the grip.
        p.Circle({-0.02f, -0.02f}, 0.13f, kPiel);
    });
}

engine::SpriteRef ManoSprite(const Colores& lado) {
    return engine::MakeSprite("duel hand", 0.5f, [lado](SpritePainter& p) {
        p.Rect({0, 0.12f}, {0.4f, 0.7f}, lado.oscuro, 0.2f);
        p.Rect({0, 0.13f}, {0.3f, 0.64f}, lado.principal, 0.15f);
        p.Circle({0, -0.3f}, 0.17f, kPiel);
    });
}

engine::SpriteRef FogonazoSprite() {
    return engine::MakeSprite("duel muzzle flash", 1, [](SpritePainter& p) {
        p.Polygon(icon::Star({0, 0}, 0.5f, 0.2f, 8), kFogonazo);
        // Turned by kPi / 8, half the 45 degrees between eight points, so the core's points fall
        // in the gaps of the outer star.
        p.Polygon(icon::Star({0, 0}, 0.3f, 0.14f, 8, kPi / 8), kFogonazoCentro);
    });
}

engine::SpriteRef HumoSprite() {
    return engine::MakeSprite("duel smoke", 1, [](SpritePainter& p) {
        p.Circle({-0.15f, -0.1f}, 0.3f, kHumo);
        p.Circle({0.17f, -0.05f}, 0.26f, kHumo);
        p.Circle({0, 0.18f}, 0.28f, kHumo);
    });
}

engine::SpriteRef PolvoSprite() {
    return engine::MakeSprite("duel dust", 1, [](SpritePainter& p) {
        p.Circle({-0.18f, 0}, 0.28f, kPolvo);
        p.Circle({0.16f, 0.05f}, 0.3f, kPolvo);
        p.Circle({0, -0.15f}, 0.25f, kPolvo);
    });
}

engine::SpriteRef EspiralSprite() {
    return engine::MakeSprite("duel spiral", 1, [](SpritePainter& p) {
        std::vector<vec2> puntos;
        for (int i = 0; i <= 48; ++i) {
            const float t = static_cast<float>(i) / 48;
            puntos.push_back(Polar(0.05f + 0.4f * t, t * 4.2f * kPi));
        }
        p.Line(puntos, 0.08f, kMareo);
    });
}

engine::SpriteRef EstrellasSprite() {
    return engine::MakeSprite("duel stars", 1, [](SpritePainter& p) {
        for (int i = 0; i < 5; ++i) {
            // One star every 72 degrees, the first at the top. The ring's 0.4 plus a star's 0.1
            // just reaches the picture's edge.
            const vec2 centro = Polar(0.4f, kPi / 2 + 2 * kPi * static_cast<float>(i) / 5);
            p.Polygon(icon::Star(centro, 0.1f, 0.045f, 5), kEstrella);
        }
    });
}

engine::SpriteRef CartelSprite() {
    // Taken from the board's real size, so the frame stays 0.04 of the height on all four sides
    // when kTamCartel changes.
    const float aspecto = kTamCartel.x / kTamCartel.y;
    return engine::MakeSprite("duel word board", aspecto, [aspecto](SpritePainter& p) {
        p.Rect({0, 0}, {aspecto, 1}, kMaderaOscura, 0.1f);
        p.Rect({0, 0}, {aspecto - 0.08f, 0.92f}, kMadera, 0.07f);
        // The two seams split the 0.92 of inner board into three planks of about 0.31 each.
        for (const float y : {-0.155f, 0.155f}) p.Rect({0, y}, {aspecto - 0.08f, 0.02f}, kMaderaOscura.WithAlpha(0.6f));
        for (const float x : {-1, 1})
            for (const float y : {-0.32f, 0.32f}) p.Circle({x * (aspecto / 2 - 0.1f), y}, 0.035f, kClavo);
    });
}

engine::SpriteRef FaltaSprite() {
    const float aspecto = kTamFalta.x / kTamFalta.y;
    return engine::MakeSprite("duel foul board", aspecto, [aspecto](SpritePainter& p) {
        p.Rect({0, 0}, {aspecto, 1}, kFaltaBorde, 0.16f);
        p.Rect({0, 0}, {aspecto - 0.09f, 0.91f}, kFalta, 0.12f);
        // The cross in a white disc, left of the word.
        const vec2 centro{-aspecto / 2 + 0.5f, 0};
        p.Circle(centro, 0.33f, Color::White());
        // Each stroke runs right through the centre, from -d to d, so two angles are enough for
        // the four arms. They end well inside the disc's 0.33.
        for (const float giro : {kPi / 4, -kPi / 4}) {
            const vec2 d = Polar(0.2f, giro);
            const vec2 trazo[2] = {centro - d, centro + d};
            p.Line(trazo, 0.11f, kFalta);
        }
    });
}

engine::SpriteRef InsigniaSprite(const Colores& lado) {
    return engine::MakeSprite("duel badge", 1, [lado](SpritePainter& p) {
        p.Polygon(icon::Star({0, 0}, 0.47f, 0.3f, 6, kPi / 2), lado.oscuro);
        for (int i = 0; i < 6; ++i)
            p.Circle(Polar(0.45f, kPi / 2 + kPi * static_cast<float>(i) / 3), 0.055f, lado.oscuro);
        p.Polygon(icon::Star({0, 0}, 0.4f, 0.26f, 6, kPi / 2), lado.principal);
        // Covers the middle of the star to give the number of hits a plain ground.
        p.Circle({0, 0}, 0.25f, lado.oscuro);
    });
}

engine::SpriteRef CruzSprite() {
    // Only the two strokes are painted, a little transparent, so the lit bulb shows around them.
    return engine::MakeSprite("duel bulb cross", 1, [](SpritePainter& p) {
        for (const float giro : {kPi / 4, -kPi / 4}) {
            const vec2 d = Polar(0.3f, giro);
            const vec2 trazo[2] = {-d, d};
            p.Line(trazo, 0.16f, Color(0.1f, 0.02f, 0.02f, 0.8f));
        }
    });
}

engine::SpriteRef RadioSprite() {
    return engine::MakeSprite("duel radio", 1.25f, [](SpritePainter& p) {
        const vec2 antena[2] = {{0.25f, 0.25f}, {0.45f, 0.48f}};
        // Drawn before the body, whose top edge at 0.31 hides the antenna's foot at 0.25.
        p.Line(antena, 0.035f, kMetalLuz);
        p.Circle({0.45f, 0.48f}, 0.035f, kFogonazo);
        p.Rect({0, -0.08f}, {1.2f, 0.78f}, Color::Lerp(kRadio, Color::Black(), 0.35f), 0.16f);
        p.Rect({0, -0.06f}, {1.1f, 0.68f}, kRadio, 0.13f);
        p.Circle({-0.22f, -0.08f}, 0.24f, kRadioFrente);  // the speaker, with its grille
        for (const float r : {0.08f, 0.16f})
            p.Ring({-0.22f, -0.08f}, r, 0.03f, Color::Lerp(kRadio, Color::Black(), 0.3f));
        p.Circle({0.3f, 0.04f}, 0.08f, kMetal);  // the dials
        p.Circle({0.3f, -0.2f}, 0.08f, kMetal);
    });
}

engine::SpriteRef OndasSprite() {
    return engine::MakeSprite("duel radio waves", 1, [](SpritePainter& p) {
        for (const float r : {0.2f, 0.34f, 0.48f}) {
            std::vector<vec2> arco;
            // Arcs of about 31 degrees to each side of the horizontal. Taking 0.5 off x puts their
            // common centre on the picture's left edge, so the waves seem to leave a source there.
            for (int i = -6; i <= 6; ++i) arco.push_back(Polar(r, 0.09f * static_cast<float>(i)) - vec2(0.5f, 0));
            p.Line(arco, 0.05f, kLetra);
        }
    });
}

}  // namespace duo::duel
