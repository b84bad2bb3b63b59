/*
 * Builds the main menu as one object tree under a canvas of 1080 by 1920 units with its origin at
 * the bottom left. The start screen and the game list lie side by side, and an animator slides the
 * pair; the mode and settings windows are built after them and start inactive. Control runs from
 * the buttons to Ctrl_Menu and Ctrl_Settings through listeners that hold a Ref, while the builders
 * hand those controllers references to the nodes they work on. The menu component must therefore
 * exist before any screen is built, and both screens before their animation.
 */
#include <array>
#include <memory>
#include <string>

#include "app/championship_icon.hpp"
#include "app/ctrl_menu.hpp"
#include "app/ctrl_settings.hpp"
#include "app/frame_scenes.hpp"
#include "audio/sound_catalog.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/text.hpp"
#include "frame/game_manager.hpp"
#include "frame/game_registry.hpp"
#include "frame/ui_kit.hpp"

namespace duo {
namespace {

using engine::Color;
using glm::vec2;

// The games of the list, in the order shown.
constexpr std::array<Juego, 16> kListaJuegos{Juego::Hockey,   Juego::Sumo,        Juego::PingPong, Juego::MagicBox,
                                             Juego::Duelo,    Juego::Manotazos,   Juego::Pinball,  Juego::Espacio,
                                             Juego::Camellos, Juego::Hipopotamos, Juego::Ninjas,   Juego::Basket,
                                             Juego::Mates,    Juego::Jetpack,     Juego::Tortuga,  Juego::Slingpuck};

// Circles fill one diagonal and squares the other. No shape goes further than 0.32 from the centre
// line, short of the edge at 0.5, so repeated tiles join without a seam.
engine::SpriteRef BackgroundTile() {
    return engine::MakeSprite("menu_tile", 1, [](engine::SpritePainter& p) {
        p.Rect({0, 0}, {1, 1}, palette::kBackground);
        p.Circle({-0.25f, 0.25f}, 0.07f, palette::kBottom.WithAlpha(0.18f));
        p.Circle({0.25f, -0.25f}, 0.07f, palette::kTop.WithAlpha(0.18f));
        p.Rect({0.25f, 0.25f}, {0.1f, 0.1f}, palette::kPanelLight.WithAlpha(0.6f), 0.02f);
        p.Rect({-0.25f, -0.25f}, {0.1f, 0.1f}, palette::kPanelLight.WithAlpha(0.6f), 0.02f);
    });
}

// The painter's unit is the sprite's height, so at an aspect of 1.6 x runs from -0.8 to 0.8. The
// discs overlap between x -0.17 and 0.17, where the slightly transparent second one lets the first
// show through. The aspect matches the 420 by 262 image that shows it.
engine::SpriteRef LogoMark() {
    return engine::MakeSprite("menu_logo", 1.6f, [](engine::SpritePainter& p) {
        p.Circle({-0.25f, 0}, 0.42f, palette::kBottom);
        p.Circle({0.25f, 0}, 0.42f, palette::kTop.WithAlpha(0.92f));
    });
}

// Ties a button to a menu method without arguments; clicks that pass a value use their own lambda.
// The Ref is captured by value but not tested at the click, so the menu must still exist then; it
// sits on the canvas above these buttons.
void Listen(engine::Button& button, engine::Ref<Ctrl_Menu> menu, void (Ctrl_Menu::*action)()) {
    button.AddListener([menu, action] { (menu.get()->*action)(); });
}

// The screen's node sits at the canvas origin, so its children are placed in canvas coordinates
// and moving that one node moves the whole screen.
engine::GameObject& BuildStartScreen(engine::Transform& root, engine::Ref<Ctrl_Menu> menu) {
    engine::GameObject& screen = ui::MakeNode(root, "PantallaInicio", {0, 0});
    engine::Transform& t = screen.transform();
    auto& logo = ui::MakeNode(t, "Logo", {540, 1570}).AddComponent<engine::Image>();
    logo.size = {420, 262};
    logo.sprite = LogoMark();
    ui::MakeText(t, "Name", {540, 1330}, {900, 130}, "Duo Arcade", 104, palette::kInk, true);

    auto all = ui::MakeButton(t, "BtnAllGames", {540, 1060}, {780, 200}, palette::kBottom, "menu_todos_juegos", 64);
    // True asks for the game list; the list's back button passes false.
    all.button.AddListener([menu] { menu->ClickTodosJuegos(true); });
    auto champ = ui::MakeButton(t, "BtnChampionship", {540, 820}, {780, 180}, palette::kTop, "menu_campeonato", 58);
    // The championship goes through the same method as the game cards, with -1 where a card passes
    // its game's number.
    champ.button.AddListener([menu] { menu->ClickJuego(-1); });
    // This button and the next share a row: 344 + 186 = 530 and 736 - 186 = 550 leave a gap of 20
    // between them.
    auto settings = ui::MakeButton(t, "BtnSettings", {344, 590}, {372, 150}, palette::kNeutral, "menu_ajustes", 46);
    Listen(settings.button, menu, &Ctrl_Menu::ClickSettings);
    auto rate = ui::MakeButton(t, "BtnRate", {736, 590}, {372, 150}, palette::kNeutral, "menu_valorar", 46);
    Listen(rate.button, menu, &Ctrl_Menu::ClickRate);
    auto more = ui::MakeButton(t, "BtnMoreGames", {540, 400}, {780, 130}, palette::kPanelLight, "menu_mas_juegos", 44);
    Listen(more.button, menu, &Ctrl_Menu::ClickMoreGames);
    return screen;
}

// A game's card: its icon and name; a tap opens its mode window.
void BuildGameCard(engine::Transform& list, const GameRecord& game, vec2 at, engine::Ref<Ctrl_Menu> menu) {
    // Copied out so that the listener keeps the id and not a reference to the record.
    const Juego juego = game.juego;
    auto card = ui::MakeButton(list, "BtnGame_" + JuegoName(juego), at, {244, 312}, palette::kPanel, "");
    auto& icon = ui::MakeNode(card.object.transform(), "Icon", {0, 36}).AddComponent<engine::Image>();
    icon.size = {200, 200};
    // The icon covers much of the card and must not take the taps meant for the button beneath it.
    icon.raycastTarget = false;
    icon.sprite = GameRegistry::Current().Icono(juego);
    // Room for two lines: long names wrap rather than shrink.
    ui::MakeLabel(card.object.transform(), "Title", {0, -108}, {232, 92}, TituloJuego(juego), 30, palette::kInk, true);
    card.button.AddListener([menu, juego] { menu->ClickJuego(static_cast<int>(juego)); });
}

// Built one screen width to the right, out of view, which is also where the resting clip keeps it.
engine::GameObject& BuildGameList(engine::Transform& root, engine::Ref<Ctrl_Menu> menu) {
    engine::GameObject& screen = ui::MakeNode(root, "PantallaJuegos", {1080, 0});
    engine::Transform& t = screen.transform();
    ui::MakeLabel(t, "Title", {540, 1800}, {960, 110}, "menu_elige_juego", 72, palette::kInk, true);
    // In the list's order; a game this build does not register has no card.
    std::size_t i = 0;
    for (Juego juego : kListaJuegos) {
        const GameRecord* game = GameRegistry::Current().Find(juego);
        // The counter moves on only for a game that gets a card, so a skipped one leaves no hole
        // in the grid.
        if (!game) continue;
        // Four columns, filled row by row: the sixth card (i = 5) lands in column 1, row 1, at x
        // 150 + 260 = 410 and y 1560 - 330 = 1230. Cards of 244 by 312 leave gaps of 16 and 18.
        // Sixteen cards end at y 414, clear of the back button, whose top is at 220; a fifth row
        // would reach down to 84 and cover it.
        const vec2 at{150 + 260 * static_cast<float>(i % 4), 1560 - 330 * static_cast<float>(i / 4)};
        BuildGameCard(t, *game, at, menu);
        ++i;
    }
    auto back = ui::MakeButton(t, "BtnBack", {540, 150}, {520, 140}, palette::kNeutral, "menu_volver", 50);
    back.button.AddListener([menu] { menu->ClickTodosJuegos(false); });
    return screen;
}

// One panel serves two cases. The free-game and championship headings occupy the same place as
// separate nodes, and the menu gets a reference to each; the question and the buttons below belong
// to both. Positions inside the panel are relative to its centre.
engine::GameObject& BuildModeWindow(engine::Transform& root, Ctrl_Menu& menu) {
    engine::Ref<Ctrl_Menu> ref(menu);
    engine::GameObject& window = ui::MakeNode(root, "VentanaModoJuego", {0, 0});
    engine::Transform& t = window.transform();
    ui::MakeBackdrop(t);
    engine::Transform& box = ui::MakePanel(t, "Panel", {540, 960}, {900, 1120}, palette::kPanel, 56).transform();

    engine::GameObject& single = ui::MakeNode(box, "VsJuegoLibre", {0, 0});
    auto& icon = ui::MakeNode(single.transform(), "Icon", {0, 300}).AddComponent<engine::Image>();
    icon.size = {300, 300};
    icon.preserveAspect = true;
    // The picture and the name are left blank here, as they depend on the game chosen; the menu
    // receives references to both.
    menu.imgJuegoAct = icon;
    menu.txtNombreJuegoAct =
        ui::MakeText(single.transform(), "GameName", {0, 100}, {800, 110}, "", 72, palette::kInk, true);
    menu.goVsJuegoLibre = single;

    engine::GameObject& championship = ui::MakeNode(box, "VsCampeonato", {0, 0});
    auto& trophy = ui::MakeNode(championship.transform(), "Icon", {0, 300}).AddComponent<engine::Image>();
    trophy.size = {300, 300};
    trophy.sprite = MakeChampionshipIcon();
    ui::MakeLabel(championship.transform(), "Title", {0, 100}, {800, 120}, "modo_campeonato", 60, palette::kAccent,
                  true);
    menu.goVsCampeonato = championship;

    ui::MakeLabel(box, "Question", {0, -30}, {800, 80}, "modo_elige", 46, palette::kInkDim);
    auto one = ui::MakeButton(box, "Btn1Player", {0, -190}, {640, 170}, palette::kBottom, "modo_1_jugador", 60);
    Listen(one.button, ref, &Ctrl_Menu::Click1Player);
    auto two = ui::MakeButton(box, "Btn2Players", {0, -390}, {640, 170}, palette::kTop, "modo_2_jugadores", 60);
    Listen(two.button, ref, &Ctrl_Menu::Click2Players);
    // Sits 25 units inside the panel's right and top edges: 360 + 65 = 425 of 450, and 470 + 65 =
    // 535 of 560.
    auto close = ui::MakeButton(box, "BtnCloseMode", {360, 470}, {130, 130}, palette::kNeutral, "");
    ui::MakeText(close.object.transform(), "X", {0, 4}, {100, 100}, "×", 80, palette::kInk, true);
    Listen(close.button, ref, &Ctrl_Menu::CerrarVentanaModoJuego);
    // Hidden only once its contents are complete.
    window.SetActive(false);
    return window;
}

// A language's code with its name as its own speakers write it.
struct OfferedLanguage {
    LanguageCode code;
    const char* name;
};
// The position in this table is the index the settings use for a language. Keep the array size
// equal to the number of rows: a spare element would be zero-filled and still get a button, with a
// null name.
constexpr std::array<OfferedLanguage, 8> kIdiomas{{{LanguageCode::EN, "English"},
                                                   {LanguageCode::ES, "Español"},
                                                   {LanguageCode::FR, "Français"},
                                                   {LanguageCode::PT, "Português"},
                                                   {LanguageCode::RU, "Русский"},
                                                   {LanguageCode::DE, "Deutsch"},
                                                   {LanguageCode::IT, "Italiano"},
                                                   {LanguageCode::ID, "Indonesia"}}};

// Offers the language in two ways, arrows around the current name and a grid of code buttons, then
// sound, rating and the version. Ctrl_Settings lives on the window itself, and this builder fills
// its lists and text references as it creates the matching nodes.
engine::GameObject& BuildSettingsWindow(engine::Transform& root) {
    engine::GameObject& window = ui::MakeNode(root, "VentanaSettings", {0, 0});
    engine::Transform& t = window.transform();
    ui::MakeBackdrop(t);
    engine::Transform& box = ui::MakePanel(t, "Panel", {540, 960}, {960, 1560}, palette::kPanel, 56).transform();
    auto& settings = window.AddComponent<Ctrl_Settings>();
    engine::Ref<Ctrl_Settings> ref(settings);

    ui::MakeLabel(box, "Title", {0, 680}, {860, 110}, "ajustes_titulo", 72, palette::kInk, true);
    ui::MakeLabel(box, "LanguageHeading", {0, 560}, {860, 70}, "ajustes_idioma", 46, palette::kInkDim);
    auto prev = ui::MakeButton(box, "BtnLangPrev", {-360, 450}, {130, 130}, palette::kNeutral, "");
    ui::MakeText(prev.object.transform(), "Arrow", {0, 4}, {100, 100}, "‹", 90, palette::kInk, true);
    // Both controls are shown, so each also brings the other up to date.
    prev.button.AddListener([ref] {
        ref->ClickCambiarIdioma(-1);
        ref->ActualizarIdioma();
    });
    auto next = ui::MakeButton(box, "BtnLangNext", {360, 450}, {130, 130}, palette::kNeutral, "");
    ui::MakeText(next.object.transform(), "Arrow", {0, 4}, {100, 100}, "›", 90, palette::kInk, true);
    next.button.AddListener([ref] {
        ref->ClickCambiarIdioma(1);
        ref->ActualizarIdioma();
    });
    settings.txtIdioma = ui::MakeText(box, "LanguageName", {0, 450}, {540, 110}, "", 60, palette::kInk, true);

    for (std::size_t i = 0; i < kIdiomas.size(); ++i) {
        // Two rows of four: i = 6 gives column 2, row 1, so x is -330 + 440 = 110 and y is 270 -
        // 150 = 120. The division is done on integers before the cast, which is what yields whole
        // rows.
        const vec2 at{-330 + 220 * static_cast<float>(i % 4), 270 - 150 * static_cast<float>(i / 4)};
        const std::string code(LanguageCodeName(kIdiomas[i].code));
        auto flag = ui::MakeButton(box, "BtnLang_" + code, at, {196, 124}, palette::kPanelLight, "");
        ui::MakeText(flag.object.transform(), "Code", {0, 0}, {170, 90}, code, 50, palette::kInk, true);
        auto& mark = ui::MakeNode(flag.object.transform(), "Selected", {0, 0}).AddComponent<engine::Image>();
        mark.size = {196, 124};
        mark.raycastTarget = false;
        mark.sprite = engine::MakeSprite("lang_mark", 196.0f / 124.0f, [](engine::SpritePainter& p) {
            const glm::vec2 frame[4] = {{-0.75f, -0.47f}, {0.75f, -0.47f}, {0.75f, 0.47f}, {-0.75f, 0.47f}};
            p.Line(frame, 0.06f, palette::kAccent, true);
        });
        // Without a GameManager no language starts out marked.
        mark.gameObject().SetActive(GameManager::Instance && GameManager::Instance->language_ == kIdiomas[i].code);
        // These three lists grow together, so one index names the same language in each and equals
        // the index its button passes to ClickIdioma. Adding to one alone would shift the marks
        // against the languages.
        settings.lIdiomas.push_back(kIdiomas[i].code);
        settings.aIdiomas.emplace_back(kIdiomas[i].name);
        settings.aIdiomaSelec.emplace_back(mark.gameObject());
        const int index = static_cast<int>(i);
        // A code button refreshes through ActualizarIdiomaSinBanderas, where the arrows call
        // ActualizarIdioma.
        flag.button.AddListener([ref, index] {
            ref->ClickIdioma(index);
            ref->ActualizarIdiomaSinBanderas();
        });
    }

    ui::MakeLabel(box, "SoundHeading", {0, -20}, {860, 70}, "ajustes_sonido", 46, palette::kInkDim);
    auto on = ui::MakeButton(box, "BtnSoundOn", {-200, -140}, {340, 130}, palette::kPanelLight, "ajustes_si", 50);
    // The argument, 1 for on and 0 for off, agrees with the order in which the indicators are
    // added below.
    on.button.AddListener([ref] { ref->ClickSonido(1); });
    auto off = ui::MakeButton(box, "BtnSoundOff", {200, -140}, {340, 130}, palette::kPanelLight, "ajustes_no", 50);
    off.button.AddListener([ref] { ref->ClickSonido(0); });
    // The indicators: [0] marks "off", [1] marks "on".
    for (engine::GameObject* button : {&off.object, &on.object}) {
        auto& mark = ui::MakeNode(button->transform(), "Chosen", {0, -52}).AddComponent<engine::Image>();
        mark.size = {220, 14};
        mark.cornerRadius = 7;
        mark.color = palette::kAccent;
        mark.raycastTarget = false;
        settings.aSonidoOp.emplace_back(mark.gameObject());
    }

    auto rate = ui::MakeButton(box, "BtnRateApp", {0, -330}, {620, 130}, palette::kGood, "ajustes_valorar", 48);
    rate.button.AddListener([ref] { ref->ClickRate(); });
    auto close = ui::MakeButton(box, "BtnCloseSettings", {0, -520}, {620, 130}, palette::kNeutral, "cerrar", 50);
    close.button.AddListener([ref] { ref->CerrarSettings(); });
    // Left empty for the controller, which gets the reference.
    settings.txtVersion = ui::MakeText(box, "Version", {0, -680}, {600, 60}, "", 34, palette::kInkDim);
    window.SetActive(false);
    return window;
}

// The slide between the start screen and the game list, with the sword sound as it starts.
void AnimateScreens(engine::GameObject& canvas, engine::GameObject& start, engine::GameObject& list, Ctrl_Menu& menu) {
    // Both screens travel 1080 units in the same time with the same easing, so they stay edge to
    // edge throughout the slide.
    engine::Ref<Ctrl_Menu> ref(menu);
    auto toList = std::make_shared<engine::AnimationClip>("juegos", 0.35f);
    toList->LocalPosition(start, {{0, {0, 0, 0}}, {0.35f, {-1080, 0, 0}}}, engine::Interpolation::Smooth);
    toList->LocalPosition(list, {{0, {1080, 0, 0}}, {0.35f, {0, 0, 0}}}, engine::Interpolation::Smooth);
    // Placed at time 0 of this clip only, so the slide back is silent.
    toList->Event(0, [ref] { ref->AudioSword(); });
    auto toStart = std::make_shared<engine::AnimationClip>("menu", 0.35f);
    toStart->LocalPosition(start, {{0, {-1080, 0, 0}}, {0.35f, {0, 0, 0}}}, engine::Interpolation::Smooth);
    toStart->LocalPosition(list, {{0, {0, 0, 0}}, {0.35f, {1080, 0, 0}}}, engine::Interpolation::Smooth);
    // Its keys repeat the positions the two screens are built with. No transition leads back to
    // this state; returning to the start screen uses the slide in "menu".
    auto rest = std::make_shared<engine::AnimationClip>("inicio", 0.01f);
    rest->LocalPosition(start, {{0, {0, 0, 0}}});
    rest->LocalPosition(list, {{0, {1080, 0, 0}}});

    auto& animator = canvas.AddComponent<engine::Animator>();
    // Triggers are in lower case and states are capitalised; the names must match exactly in the
    // transitions below.
    animator.AddParameter("juegos", engine::ParameterType::Trigger)
        .AddParameter("menu", engine::ParameterType::Trigger);
    animator.AddState("Inicio", rest).AddState("Juegos", toList).AddState("Menu", toStart);
    // Leaving from any state lets each slide follow the resting state or the other slide without a
    // transition for every pair.
    animator.AddAnyStateTransition("Juegos", {{"juegos"}});
    animator.AddAnyStateTransition("Menu", {{"menu"}});
    menu.animMenu = animator;
}

}  // namespace

void BuildMenuScene(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>().backgroundColor = palette::kBackground;

    engine::GameObject& canvas = ui::MakeCanvas(scene, "MenuCanvas", 0);
    engine::Transform& root = canvas.transform();
    // Added before the screens because their listeners need a Ref to it.
    auto& menu = canvas.AddComponent<Ctrl_Menu>();
    menu.audioFondo = SoundCatalog::MenuLoop();
    menu.audioSword = SoundCatalog::SwordSwoosh();

    auto& background = ui::MakeNode(root, "Fondo", {540, 960}).AddComponent<engine::RawImage>();
    background.size = {1080, 1920};
    background.texture = BackgroundTile();
    // Four tiles across 1080 units make each 270 wide. Dividing the height by the same 270 gives
    // about 7.11 rows, which keeps the tiles square and cuts the last row short.
    background.uvRect = {0, 0, 4, 1920.0f / 270.0f};
    background.raycastTarget = false;
    menu.rawFondo = background;

    engine::Ref<Ctrl_Menu> ref(menu);
    engine::GameObject& start = BuildStartScreen(root, ref);
    engine::GameObject& list = BuildGameList(root, ref);
    AnimateScreens(canvas, start, list, menu);
    menu.vModoJuego = BuildModeWindow(root, menu);
    menu.vSettings = BuildSettingsWindow(root);
}

}  // namespace duo
