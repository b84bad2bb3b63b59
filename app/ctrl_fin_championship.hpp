#pragma once
// Ctrl_FinChampionship: the championship's final screen. The champion is the player with more round
// points (a tie goes to the top player): their panel shows (the top player's turned to face them against
// a human, upright against the computer), and when the bottom player wins, the trophy's painted parts take
// the bottom player's materials. The trophy turns about its vertical axis. Until the screen's animation
// has ended (Ctrl_AnimFinTorneo calls ANimPosFInal) touches do nothing; then a touch anywhere, or the end
// button at any time, leads back to the menu, which ends the championship.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/state_dump.hpp"
#include "engine/render/material.hpp"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace duo {

class Ctrl_FinChampionship : public engine::Component, public engine::StateDumpSection {
public:
    engine::AudioClipRef audioWin;
    engine::Ref<engine::GameObject> goTrofeo;
    std::vector<engine::Ref<engine::Renderer>> lObj3DPintar;
    std::vector<engine::MaterialRef> lMaterialesGana2, lMaterialesGana1;
    engine::Ref<engine::GameObject> vGana1, vGana2;
    engine::Ref<engine::GameObject> goTocaParaSalir;  // "tap to continue", shown once the player may leave
    bool puedoSalir = false;
    float velGiroTrofeo = 100;  // degrees per second, scaled time

    void ANimPosFInal();
    void ClickPantalla();
    void ClickEnd();
    // The bottom player is champion (more round points than the top player).
    bool ganaAbajo() const;

    std::string DumpSectionName() const override { return "finChampionship"; }
    nlohmann::json DumpSection() const override;

protected:
    void Start() override;
    void Update() override;
};

// The final screen's animation calls TerminarANim at its end.
class Ctrl_AnimFinTorneo : public engine::Component {
public:
    engine::Ref<Ctrl_FinChampionship> ctrlFin;
    void TerminarANim();
};

}  // namespace duo
