// The signal and decoy words: broken translations never make a decoy that reads as the signal, and the
// shipped lists look like their signal word without ever being it.
#include "games/duel/duel_words.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frame/game_manager.hpp"
#include "games/duel/duel_test_rig.hpp"

namespace duo::duel {
namespace {

using Palabras = std::vector<std::string>;

Palabras Iniciales() { return Palabras(kDecoysIniciales.begin(), kDecoysIniciales.end()); }

struct CasoFalsas {
    const char* traduccion;
    Palabras esperadas;  // empty: the shipped English decoys
};

TEST(DuelWordsTest, DecoysAreTrimmedAndNeverEmptyNorTheSignalElseTheShippedOnes) {
    const CasoFalsas casos[] = {
        {"Smoke,Sheep", {"Smoke", "Sheep"}},
        {"Smoke, Sheep , Shoe", {"Smoke", "Sheep", "Shoe"}},
        {"Smoke,,Sheep,", {"Smoke", "Sheep"}},
        {"Shoot,Smoke, Shoot ,Shoot", {"Smoke"}},
        {"", {}},
        {" , ,", {}},
        {"Shoot", {}},
        {" Shoot ", {}},
        {"NoTextFound", {}},
        {"parecido_disparo Key Not Found", {}},
    };
    for (const CasoFalsas& caso : casos) {
        SCOPED_TRACE(caso.traduccion);
        EXPECT_EQ(PalabrasFalsas(caso.traduccion, "Shoot"), caso.esperadas.empty() ? Iniciales() : caso.esperadas);
    }
}

TEST(DuelWordsTest, TheShippedFallBackLeavesOutASignalItHolds) {
    Palabras sinShow = Iniciales();
    std::erase(sinShow, "Show");
    EXPECT_EQ(PalabrasFalsas("", "Show"), sinShow);
    EXPECT_EQ(PalabrasFalsas("Show", "Show"), sinShow);
}

TEST(DuelWordsTest, TheSignalIsItsTrimmedTranslationOrShoot) {
    EXPECT_EQ(PalabraSenal("Dispara"), "Dispara");
    EXPECT_EQ(PalabraSenal(" Feu "), "Feu");
    for (const char* roto : {"", "  ", "NoTextFound", "disparo Key Not Found"}) EXPECT_EQ(PalabraSenal(roto), "Shoot");
}

TEST(DuelWordsTest, EveryWordOfALanguageGetsTheLetterSizeAtWhichItsLongestFits) {
    EXPECT_EQ(TamLetraComun("Shoot", {"Sit", "Soup"}, 730, 170), 170);
    EXPECT_FLOAT_EQ(TamLetraComun("Shoot", {"Sit", "Despierta"}, 730, 170), 730 / (kAnchoLetra * 9));
    EXPECT_FLOAT_EQ(TamLetraComun("Огонь", {"Огрызок"}, 700, 170), 700 / (kAnchoLetra * 7));  // letters, not bytes
}

// The lists as they ship, as the game reads them in each language: each a plain list of look-alikes that
// the game uses as it is, and a lesson that names the signal word.
TEST(DuelWordsTest, ShippedDecoysLookLikeButAreNeverTheSignalWordAndTheLessonNamesIt) {
    testing::DuelRig rig;
    for (LanguageCode language : kAllLanguageCodes) {
        SCOPED_TRACE(LanguageCodeName(language));
        GameManager::Instance->language_ = language;
        rig.Play(ModoJuego::MultiLocal);
        const std::string crudo = Translated("parecido_disparo");
        const std::string& senal = rig.game().palabraDisparar();
        EXPECT_EQ(senal, Translated("disparo"));
        const Palabras& decoys = rig.game().palabrasFalsas();
        EXPECT_GE(decoys.size(), 15u);
        EXPECT_LE(decoys.size(), 25u);
        EXPECT_EQ(std::set<std::string>(decoys.begin(), decoys.end()).size(), decoys.size()) << "a decoy repeats";
        EXPECT_EQ(std::find(decoys.begin(), decoys.end(), senal), decoys.end());
        // Nothing was trimmed or dropped: the commas are the list's only separators.
        std::string unidas;
        for (const std::string& decoy : decoys) unidas += (unidas.empty() ? "" : ",") + decoy;
        EXPECT_EQ(unidas, crudo);
        EXPECT_NE(Translated("tuto_duel_1").find(senal), std::string::npos) << "the lesson names the signal word";
    }
}

}  // namespace
}  // namespace duo::duel
