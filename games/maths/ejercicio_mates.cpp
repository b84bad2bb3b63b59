/*
 * Generates random maths statements as plain text, together with whether they are true.
 * RecalcularEjercicio draws the truth first and then the kind, and hands the truth to the function
 * for that kind, which builds a text to match it. Sums, differences and products falsify the
 * number shown, whereas comparisons keep both values and turn the operator. TextoPizarra is a
 * separate last step that changes the look alone. Adding, removing or reordering a draw changes
 * what a seeded run produces.
 */
#include "games/maths/ejercicio_mates.hpp"

#include <algorithm>

#include "engine/core/random.hpp"

namespace duo::mates {

using engine::Random;

namespace {

// The result a statement shows: the true one, or one 1 to kMaxDesvio away from it.
int ResultadoMostrado(int resultado, bool correcto) {
    // A true result returns before the two draws below, so it uses up fewer random numbers than a
    // false one.
    if (correcto) return resultado;
    const int c = Random::Range(0, 100);
    const int d = Random::Range(1, kMaxDesvio + 1);
    // For a true result of 15 and d = 3, c = 50 shows 18 and c = 51 shows 12. As d is at least 1,
    // the shown result cannot be the true one by accident.
    return c <= 50 ? resultado + d : resultado - d;
}

std::string Operacion(int a, const char* operador, int b, int resultado) {
    return std::to_string(a) + operador + std::to_string(b) + " = " + std::to_string(resultado);
}

}  // namespace

Ejercicio RecalcularEjercicio() {
    Ejercicio ejercicio;
    // Draws 70 to 99 make a true statement.
    ejercicio.correcto = Random::Range(0, 100) >= 100 - kProbCorrecto;
    const int k = Random::Range(0, 100);
    ejercicio.tipo = k < 20   ? TipoEjercicio::Suma
                     : k < 40 ? TipoEjercicio::Resta
                     : k < 60 ? TipoEjercicio::Multiplicacion
                              : TipoEjercicio::MayorMenor;
    switch (ejercicio.tipo) {
        case TipoEjercicio::Suma: ejercicio.texto = CalcularEjercicioSuma(ejercicio.correcto); break;
        case TipoEjercicio::Resta: ejercicio.texto = CalcularEjercicioResta(ejercicio.correcto); break;
        case TipoEjercicio::Multiplicacion:
            ejercicio.texto = CalcularEjercicioMultiplicacion(ejercicio.correcto);
            break;
        case TipoEjercicio::MayorMenor: ejercicio.texto = CalcularEjercicioMayorMenor(ejercicio.correcto); break;
    }
    return ejercicio;
}

std::string CalcularEjercicioSuma(bool correcto) {
    const int a = Random::Range(1, kMaxSumando + 1);
    const int b = Random::Range(1, kMaxSumando + 1);
    return Operacion(a, " + ", b, ResultadoMostrado(a + b, correcto));
}

std::string CalcularEjercicioResta(bool correcto) {
    const int a = Random::Range(1, kMaxSumando + 1);
    const int b = Random::Range(1, kMaxSumando + 1);
    return Operacion(a, " - ", b, ResultadoMostrado(a - b, correcto));
}

std::string CalcularEjercicioMultiplicacion(bool correcto) {
    const int a = Random::Range(1, kMaxFactor + 1);
    const int b = Random::Range(1, kMaxFactor + 1);
    return Operacion(a, " x ", b, ResultadoMostrado(a * b, correcto));
}

std::string CalcularEjercicioMayorMenor(bool correcto) {
    const int s1 = Random::Range(-kRangoComparacion, kRangoComparacion);
    // Equal values are drawn again: with them neither operator would hold, so a true statement
    // could not be written.
    int s2 = Random::Range(-kRangoComparacion, kRangoComparacion);
    while (s2 == s1) s2 = Random::Range(-kRangoComparacion, kRangoComparacion);
    const bool mayor = s1 > s2;
    // With 12 and 5, mayor is true: a true statement gets " > " and a false one " < ". With 5 and
    // 12 the two change places.
    const char* operador = mayor == correcto ? " > " : " < ";
    // Left side first: the draws keep their order.
    const std::string izquierda = ConseguirParteConResultado(s1);
    return izquierda + operador + ConseguirParteConResultado(s2);
}

std::string ConseguirParteConResultado(int sumaTotal) {
    const int k = Random::Range(0, 100);
    if (k <= 32) {
        // An empty range (sumaTotal 0) answers its lower bound: 0 + 0.
        const int x = Random::Range(std::min(0, sumaTotal), std::max(0, sumaTotal));
        // x lies between 0 and the total, so y has the total's sign or is 0. For -10, x = -3
        // leaves y = -7, written "-3 - 7" rather than "-3 + -7".
        const int y = sumaTotal - x;
        return y >= 0 ? std::to_string(x) + " + " + std::to_string(y) : std::to_string(x) + " - " + std::to_string(-y);
    }
    if (k <= 65) {
        // b starts at the total itself, so the number taken away runs from 0 to 49 and needs no
        // sign of its own: total -20 with b = -5 gives "-5 - 15".
        const int b = Random::Range(sumaTotal, sumaTotal + 50);
        return std::to_string(b) + " - " + std::to_string(b - sumaTotal);
    }
    return std::to_string(sumaTotal);
}

std::string TextoPizarra(const std::string& ejercicio) {
    static constexpr std::string_view kMenos = "\u2212", kPor = "\u00d7";
    std::string texto;
    // Replaces the minus of a negative number as well as the operator, so both look the same on
    // the board.
    for (const char c : ejercicio) {
        if (c == '-')
            texto += kMenos;
        else if (c == 'x')
            texto += kPor;
        else
            texto += c;
    }
    // The blanks around the operator become line breaks: "3 + 4 > 5" turns into "3 + 4", ">" and
    // "5" on three lines. Statements with " = " match neither pattern and stay on one line.
    for (const std::string_view comparacion : {" < ", " > "})
        if (const std::size_t at = texto.find(comparacion); at != std::string::npos)
            texto.replace(at, comparacion.size(), std::string("\n") + comparacion[1] + "\n");
    return texto;
}

}  // namespace duo::mates
