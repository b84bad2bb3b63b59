#pragma once
// The words of the duel: the signal word and the decoys that look like it, read from their translations.
//
// Choices:
// - The decoy list is its translation split at commas, each piece trimmed of the spaces around it (a
//   space is invisible on screen, so " Shoot" would look exactly like the signal). Empty pieces and pieces
//   equal to the signal word are dropped: a decoy that reads as the signal would turn a fair shot into a
//   foul. With nothing left, the shipped English decoys are used (kDecoysIniciales, less any that equals the
//   signal).
// - A translation that is missing or empty ("... Key Not Found", "NoTextFound") is not a word: the signal
//   falls back to kSenalInicial and the decoys to kDecoysIniciales.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace duo::duel {

inline constexpr std::string_view kSenalInicial = "Shoot";
inline constexpr std::array<std::string_view, 20> kDecoysIniciales = {
    "Smooth", "Smoke", "Strong", "School", "Sheep", "Soccer", "Shape", "Short", "Sheet", "Sit",
    "Sauce",  "Soup",  "Soap",   "Sharp",  "Stone", "Show",   "Snow",  "Shop",  "Shoe",  "Shorts"};

// The signal word from the translation of "disparo".
std::string PalabraSenal(std::string_view traduccion);
// The decoys from the translation of "parecido_disparo", never empty and never holding `senal`.
std::vector<std::string> PalabrasFalsas(std::string_view traduccion, std::string_view senal);
// One font size for every word of a language, so the signal and the decoys show in letters of the same
// height: the size at which the longest of `senal` and `decoys` fits `ancho` pixels, at most `tamMax`.
// Letters are reckoned kAnchoLetra of the size wide (bold letters of the game's font are about that on
// average); the label still shrinks a word that is wider than reckoned.
inline constexpr float kAnchoLetra = 0.68f;
float TamLetraComun(std::string_view senal, const std::vector<std::string>& decoys, float ancho, float tamMax);

}  // namespace duo::duel
