#pragma once
// Every text key the frame displays (menus, windows, shared labels); each game's own keys are in its
// GameRecord. The shipped text file must hold each of them in every language (a test guards it), so a key
// added to the frame goes here as well as into assets/Texts.csv.
#include <array>
#include <string_view>

namespace duo {

inline constexpr auto kRequiredTextKeys = std::to_array<std::string_view>({
    // The title of a match scene that stands in for no game (the developers' test match).
    "Sin nombre",
    // Menu.
    "menu_todos_juegos", "menu_campeonato", "menu_ajustes", "menu_valorar", "menu_mas_juegos", "menu_elige_juego",
    "menu_volver", "modo_1_jugador", "modo_2_jugadores", "modo_campeonato", "modo_juego_libre", "modo_elige",
    // More-games page.
    "mas_juegos_titulo", "mas_juegos_texto",
    // Rate prompt.
    "rate_titulo", "rate_texto", "rate_si", "rate_no",
    // Settings.
    "ajustes_titulo", "ajustes_idioma", "ajustes_sonido", "ajustes_si", "ajustes_no", "ajustes_valorar", "cerrar",
    "version",
    // Pause window.
    "pausa_titulo", "pausa_continuar", "pausa_reiniciar", "pausa_menu", "pausa_como_jugar",
    // Tutorial window.
    "tutorial_titulo", "tutorial_ok", "tutorial_siguiente", "tutorial_anterior",
    // Countdown.
    "cuenta_ya",
    // End window.
    "fin_inicio", "fin_otra_vez", "fin_siguiente", "fin_ganas", "fin_pierdes", "fin_empate", "fin_gana_arriba", "fin_gana_abajo",
    "fin_campeonato", "fin_puntos",
    // Championship final.
    "campeon", "toca_para_salir",
    // Consent window.
    "gdpr_politica",
    // Side labels.
    "jugador_arriba", "jugador_abajo", "cpu", "tu",
});

}  // namespace duo
