#pragma once
// The scenes every layer may name: the first scene (the splash, with the application-wide objects), the
// main menu that every game returns to, and the championship's final screen.
namespace duo {

inline constexpr const char* kSplashScene = "Scenes/Splash";
inline constexpr const char* kMenuScene = "Scenes/Menu";
inline constexpr const char* kFinChampionshipScene = "Scenes/FinChampionship";

}  // namespace duo
