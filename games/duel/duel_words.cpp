/*
 * Turns raw translations into the words a duel shows. The signal comes first, because
 * PalabrasFalsas needs it to throw out decoys that equal it, and both then set the common letter
 * size. Pieces stay views into the caller's text until Validas copies them into strings, so no
 * result depends on the translation staying alive.
 */
#include "games/duel/duel_words.hpp"

#include <algorithm>

namespace duo::duel {
namespace {

// The text table's answers for a key it lacks and for an empty text.
bool EsTexto(std::string_view traduccion) {
    return !traduccion.empty() && !traduccion.ends_with(" Key Not Found") && traduccion != "NoTextFound";
}

std::string_view SinEspacios(std::string_view pieza) {
    constexpr std::string_view kEspacios = " \t\r\n";
    const std::size_t inicio = pieza.find_first_not_of(kEspacios);
    // Without this return, text that is all blanks would reach substr with npos, which throws.
    if (inicio == std::string_view::npos) return {};
    return pieza.substr(inicio, pieza.find_last_not_of(kEspacios) - inicio + 1);
}

// A template because it takes both the split vector and the fixed array of shipped decoys.
// Trimming comes before the comparison, which is exact and minds upper and lower case.
template <class Piezas>
std::vector<std::string> Validas(const Piezas& piezas, std::string_view senal) {
    std::vector<std::string> palabras;
    for (std::string_view pieza : piezas) {
        pieza = SinEspacios(pieza);
        if (!pieza.empty() && pieza != senal) palabras.emplace_back(pieza);
    }
    return palabras;
}

std::vector<std::string_view> PartirEnComas(std::string_view texto) {
    std::vector<std::string_view> piezas;
    for (std::size_t inicio = 0;;) {
        const std::size_t coma = texto.find(',', inicio);
        // "Smoke,,Sheep," gives "Smoke", "", "Sheep" and "". After a final comma inicio equals the
        // length, where substr gives an empty piece.
        piezas.push_back(texto.substr(inicio, coma == std::string_view::npos ? std::string_view::npos : coma - inicio));
        if (coma == std::string_view::npos) return piezas;
        inicio = coma + 1;
    }
}

// Letters, not bytes: the continuation bytes of UTF-8 do not count.
std::size_t Letras(std::string_view palabra) {
    std::size_t letras = 0;
    // "Огонь" is ten bytes but counts as five.
    for (const char c : palabra) letras += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return letras;
}

}  // namespace

std::string PalabraSenal(std::string_view traduccion) {
    const std::string_view palabra = EsTexto(traduccion) ? SinEspacios(traduccion) : std::string_view{};
    return std::string(palabra.empty() ? kSenalInicial : palabra);
}

std::vector<std::string> PalabrasFalsas(std::string_view traduccion, std::string_view senal) {
    if (EsTexto(traduccion))
        if (std::vector<std::string> palabras = Validas(PartirEnComas(traduccion), senal); !palabras.empty())
            return palabras;
    return Validas(kDecoysIniciales, senal);
}

float TamLetraComun(std::string_view senal, const std::vector<std::string>& decoys, float ancho, float tamMax) {
    std::size_t letras = Letras(senal);
    for (const std::string& decoy : decoys) letras = std::max(letras, Letras(decoy));
    // At 730 pixels nine letters give 730 / (0.68 * 9), about 119; five would give about 215 and
    // are held to a tamMax of 170.
    return letras == 0 ? tamMax : std::min(tamMax, ancho / (kAnchoLetra * static_cast<float>(letras)));
}

}  // namespace duo::duel
