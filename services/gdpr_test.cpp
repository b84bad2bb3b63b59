/*
 * Starts whole rigs with a chosen device language and country and checks who is asked for consent,
 * in which words, and what is stored and reported. The first test follows one player from the
 * splash through acceptance to a second start on the same data folder. The second runs a table of
 * devices, each with a rig of its own. Both take a null result from Find to mean that the window
 * is hidden.
 */
#include "services/gdpr.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "frame/scene_names.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/ui/text.hpp"
#include "tests/frame_rig.hpp"

namespace duo {
namespace {

using testing::FrameRig;
using testing::FrameRigOptions;

// An empty country stands for a device that cannot tell where it is.
FrameRigOptions Device(const std::string& language, std::optional<std::string> country) {
    FrameRigOptions options;
    options.deviceLanguage = language;
    options.deviceCountry = std::move(country);
    return options;
}

std::vector<std::string> ConsentEvents(const FrameRig& rig) {
    std::vector<std::string> values;
    std::ifstream in(rig.dataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        // Events without a GDPR parameter are passed over, so other analytics traffic does not
        // disturb the expected list.
        if (event["params"].contains("GDPR")) values.push_back(event["params"]["GDPR"]);
    }
    return values;
}

TEST(GdprTest, ASpanishDeviceInSpainSeesTheWindowUntilItAccepts) {
    engine::testing::ScratchFolder folder;
    FrameRigOptions options = Device("Spanish", "ES");
    // Both rigs use this folder, which is how the answer given in the first reaches the second.
    // The inner scope ends the first rig before the next one starts.
    options.dataDir = folder.path();
    {
        FrameRig rig(options);
        ASSERT_TRUE(rig.Find("GDPRWindow"));
        // Both buttons have a child called "Label", so the search starts from the button and not
        // from the scene.
        EXPECT_EQ(
            rig.Find("BtnAcceptPrivacy")->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text,
            "Aceptar");
        rig.RunSeconds(3);  // the splash moves on to the menu; the window stays
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kMenuScene);
        EXPECT_TRUE(rig.Find("GDPRWindow"));
        rig.PressKey(engine::KeyCode::Escape);  // the window must be answered: Escape neither quits nor closes it
        EXPECT_FALSE(rig.app().QuitRequested());
        EXPECT_TRUE(rig.Find("GDPRWindow"));
        EXPECT_EQ(rig.Find("BtnPrivacyPolicy")->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text,
                  "Política de privacidad");
        rig.Press("BtnPrivacyPolicy");
        EXPECT_EQ(rig.app().openedAddresses.back(), GDPR::kDefaultPrivacyAddress);
        rig.Press("BtnAcceptPrivacy");
        EXPECT_FALSE(rig.Find("GDPRWindow"));
        EXPECT_EQ(rig.settings().GetInt(GDPR::kShownKey), 1);
        // The showing comes first although it was raised in the first scene, before analytics was
        // ready: the queue kept its place.
        EXPECT_EQ(ConsentEvents(rig), (std::vector<std::string>{"Mostrar", "Aceptar"}));
    }
    FrameRig again(options);
    EXPECT_FALSE(again.Find("GDPRWindow"));
}

TEST(GdprTest, WhoSeesTheWindowAndInWhichWords) {
    struct Case {
        std::string language;
        std::optional<std::string> country;
        bool shown;
        std::string caption;
    };
    // The country alone decides whether the window appears, and the language alone decides its
    // words: Italian in "GB" gets the Italian caption, and Russian in "DE" falls back to English.
    // The lower-case "es" is not in the list, and neither is a missing country.
    for (const Case& c : {Case{"English", "US", false, ""}, Case{"English", std::nullopt, false, ""},
                          Case{"Spanish", "es", false, ""}, Case{"Russian", "DE", true, "Accept"},
                          Case{"French", "FR", true, "Acceptez"}, Case{"Italian", "GB", true, "Accettare"}}) {
        FrameRig rig(Device(c.language, c.country));
        EXPECT_EQ(rig.Find("GDPRWindow") != nullptr, c.shown) << c.language << " " << c.country.value_or("none");
        if (c.shown) {
            const auto* caption =
                rig.Find("BtnAcceptPrivacy")->transform().Find("Label")->gameObject().GetComponent<engine::Text>();
            EXPECT_EQ(caption->text, c.caption);
        } else {
            EXPECT_EQ(rig.settings().GetInt(GDPR::kShownKey), 1);  // stored at once
        }
    }
}

}  // namespace
}  // namespace duo
