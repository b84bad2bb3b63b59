/*
 * Builds the window's objects in code and wires them to a Ctrl_Tutorial on the canvas object: a
 * panel holds the title, picture, description and three round buttons. The controller receives
 * references to the parts it works with, and the buttons call back into it. The finished window is
 * left inactive, to be shown by activating the canvas object after a lesson has been set.
 */
#include "frame/tutorial_window.hpp"

#include "frame/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/ctrl_tutorial.hpp"

namespace duo {
namespace {

using engine::Color;

// The page buttons carry their colours in the picture, so that the tint that marks them disabled (grey)
// and enabled (white) dims or restores them whole.
engine::SpriteRef PageButton(const char* name, Color color, int arrow) {
    // The painter takes the colour and arrow by value, so it holds nothing that belongs to this
    // call.
    return engine::MakeSprite(name, 1, [color, arrow](engine::SpritePainter& p) {
        p.Circle({0, 0}, 0.5f, color);
        if (arrow == 0) {
            const glm::vec2 check[3] = {{-0.22f, 0.0f}, {-0.06f, -0.17f}, {0.24f, 0.16f}};
            p.Line(check, 0.1f, palette::kInk);
            return;
        }
        // The sign mirrors the arrowhead: 1 puts the tip at x = 0.14, pointing right, and -1 puts
        // it at -0.14, pointing left.
        const float d = static_cast<float>(arrow);
        const glm::vec2 head[3] = {{-0.1f * d, 0.2f}, {0.14f * d, 0.0f}, {-0.1f * d, -0.2f}};
        p.Line(head, 0.1f, palette::kInk);
    });
}

engine::Image& SpriteButton(engine::Transform& parent, const char* name, glm::vec2 at, float size, engine::SpriteRef sprite) {
    engine::GameObject& object = ui::MakeNode(parent, name, at);
    auto& image = object.AddComponent<engine::Image>();
    image.size = {size, size};
    image.sprite = std::move(sprite);
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<engine::Button>();
    return image;
}

}  // namespace

Ctrl_Tutorial& BuildTutorialWindow(engine::Transform& parent) {
    engine::GameObject& canvas = ui::MakeCanvas(parent.gameObject().scene(), "TutorialWindow", 40, &parent);
    // The controller sits on the canvas object itself, so GameManager can open the window, and
    // test whether it is open, through the controller's gameObject().
    auto& tutorial = canvas.AddComponent<Ctrl_Tutorial>();
    engine::Transform& root = canvas.transform();
    ui::MakeBackdrop(root);

    engine::Image& panel = ui::MakePanel(root, "Panel", {540, 960}, {940, 1260}, palette::kPanel, 56);
    engine::Transform& box = panel.transform();
    ui::MakeLabel(box, "Heading", {0, 560}, {800, 60}, "tutorial_titulo", 40, palette::kInkDim);
    tutorial.txtTitulo = ui::MakeText(box, "Title", {0, 470}, {840, 100}, "", 72, palette::kInk, true);
    auto& photo = ui::MakeNode(box, "Picture", {0, 150}).AddComponent<engine::Image>();
    photo.size = {460, 460};
    photo.preserveAspect = true;
    tutorial.imgFoto = photo;
    engine::Text& description = ui::MakeText(box, "Description", {0, -250}, {820, 300}, "", 46);
    description.wrap = true;
    tutorial.txtDescripcion = description;

    tutorial.imgBotAnt = SpriteButton(box, "BtnTutorialPrev", {-330, -500}, 150, PageButton("tutorial_prev", palette::kNeutral, -1));
    tutorial.imgBotSig = SpriteButton(box, "BtnTutorialNext", {330, -500}, 150, PageButton("tutorial_next", palette::kNeutral, 1));
    tutorial.imgBotOk = SpriteButton(box, "BtnTutorialOk", {0, -500}, 190, PageButton("tutorial_ok", palette::kGood, 0));

    // The listeners outlive this function, so each keeps its own copy of the reference. They are
    // attached through the three button references, which must be set by now.
    engine::Ref<Ctrl_Tutorial> window(tutorial);
    tutorial.imgBotAnt->gameObject().GetComponent<engine::Button>()->AddListener([window] { window->ClickSigLeccion(-1); });
    tutorial.imgBotSig->gameObject().GetComponent<engine::Button>()->AddListener([window] { window->ClickSigLeccion(1); });
    tutorial.imgBotOk->gameObject().GetComponent<engine::Button>()->AddListener([window] { window->CerrarTutrial(); });
    // Hidden once all the parts are wired; GameManager::TutorialAbierto reads this same active
    // flag.
    canvas.SetActive(false);
    return tutorial;
}

}  // namespace duo
