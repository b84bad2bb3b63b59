#pragma once
// Every text key the game displays. The shipped text file must hold each of them in every language (a test
// guards it), so a key added to the game goes here as well as into assets/Texts.csv.
#include <array>
#include <string_view>

namespace duo {

inline constexpr auto kRequiredTextKeys = std::to_array<std::string_view>({
    // Game titles.
    "titulo_magicbox", "titulo_sumo_robots", "titulo_manotazos", "titulo_pinball", "titulo_asteroides",
    "titulo_duel", "titulo_hockey", "titulo_camellos", "titulo_hipopotamos", "titulo_pingpong",
    "titulo_ninjas", "titulo_basket", "titulo_mates", "titulo_jetpack", "titulo_tortugas", "titulo_slingpuck",
    // The title of a registry entry without a game (the developers' test match).
    "Sin nombre",
    // Tutorial lessons, one per game.
    "tuto_magicbox_1", "tuto_sumo_1", "tuto_manotazos_1", "tuto_pinball_1", "tuto_asteroides_1", "tuto_duel_1",
    "tuto_hockey_1", "tuto_camellos_1", "tuto_hipopotamos", "tuto_pingpong", "tuto_ninjas", "tuto_basket",
    "tuto_mates", "tuto_jetpack", "tuto_tortugas", "tuto_slingpuck",
    // Duel: the signal word and its comma-separated look-alikes.
    "disparo", "parecido_disparo",
    // Round point.
    "punto_player1",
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
    "fin_inicio", "fin_otra_vez", "fin_siguiente", "fin_ganas", "fin_pierdes", "fin_gana_arriba", "fin_gana_abajo",
    "fin_campeonato", "fin_puntos",
    // Championship final.
    "campeon", "toca_para_salir",
    // Side labels.
    "jugador_arriba", "jugador_abajo", "cpu", "tu",
});

}  // namespace duo
