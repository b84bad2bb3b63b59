/*
 * Builds the consent window as a tree of UI objects and ties it to a GDPR component on the same
 * canvas. The message and the accept caption start empty, because GDPR writes them in the player's
 * language when it shows the window. The link in the message and the policy button both lead to
 * OpenPrivacyPolicy, and the other button to AcceptGDPR.
 */
#include "services/consent_window.hpp"

#include "frame/ui_kit.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "services/gdpr.hpp"

namespace duo {

void BuildConsentWindow(engine::Scene& scene) {
    engine::GameObject& canvas = ui::MakeCanvas(scene, "ConsentWindow", 60);
    engine::Transform& root = canvas.transform();
    auto& curtain = ui::MakeBackdrop(root, "BlackCurtain");
    curtain.color = engine::Color(0, 0, 0, 0.88f);

    engine::GameObject& window = ui::MakeNode(root, "GDPRWindow", {540, 960});
    engine::Transform& box = ui::MakePanel(window.transform(), "Panel", {0, 0}, {960, 1400}, palette::kPanel, 56).transform();
    engine::Text& message = ui::MakeText(box, "Message", {0, 150}, {840, 940}, "", 44, palette::kInk);
    message.wrap = true;
    message.bestFit = true;
    message.raycastTarget = true;  // its link can be touched
    auto policy = ui::MakeButton(box, "BtnPrivacyPolicy", {0, -420}, {620, 110}, palette::kPanelLight, "", 40);
    ui::MakeLabel(policy.object.transform(), "Label", {0, 0}, {580, 90}, "gdpr_politica", 40, palette::kTop, true);
    auto accept = ui::MakeButton(box, "BtnAcceptPrivacy", {0, -580}, {620, 150}, palette::kGood, "", 56);
    engine::Text& caption = ui::MakeText(accept.object.transform(), "Label", {0, 0}, {580, 120}, "", 56, palette::kInk, true);

    auto& gdpr = canvas.AddComponent<GDPR>();
    // The curtain and the window are siblings under the canvas, so GDPR needs a reference to each
    // and switches them separately.
    gdpr.blackCurtain = curtain;
    gdpr.GDPRWindow = window;
    gdpr.GDPRText = message;
    gdpr.acceptButtonText = caption;
    engine::Ref<GDPR> ref(gdpr);
    // The link's id is ignored, since the message holds a single link. The check on ref skips the
    // call once the component is gone.
    message.gameObject().AddComponent<engine::LinkClick>().onLinkClicked = [ref](const std::string&) {
        if (ref) ref->OpenPrivacyPolicy();
    };
    policy.button.AddListener([ref] { ref->OpenPrivacyPolicy(); });
    accept.button.AddListener([ref] { ref->AcceptGDPR(); });
    engine::DontDestroyOnLoad(canvas);
}

}  // namespace duo
