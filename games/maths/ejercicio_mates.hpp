#pragma once
// The statements of Maths duel and their generator. A statement is an addition, a subtraction or a
// multiplication with a result, or a comparison of two expressions; it is true in 30 % of the draws.
//
//   addition        a + b = r      a, b from 1 to 30
//   subtraction     a - b = r      a, b from 1 to 30; r may be negative
//   multiplication  a x b = r      a, b from 1 to 10
//   comparison      e1 < e2, e1 > e2, each side a value from -50 to 49 written as "x + y", "b - c" or
//                   alone; the two values always differ
// A false result is 1 to 10 away from the true one, above it a little more often than below (51 %); a
// false comparison has its operator turned round. Numbers are decimal with a leading minus for
// negatives; every operator has one blank on each side.
//
// The draws come from engine::Random, in a fixed order, so a seeded run makes the same statements.
#include <string>

namespace duo::mates {

enum class TipoEjercicio { Suma, Resta, Multiplicacion, MayorMenor };

struct Ejercicio {
    TipoEjercicio tipo = TipoEjercicio::Suma;
    bool correcto = false;
    std::string texto;  // "12 + 7 = 19", "-3 - 7 < 20 - 12"
};

inline constexpr int kProbCorrecto = 30;      // percent of true statements
inline constexpr int kMaxSumando = 30;        // additions and subtractions: 1 to 30
inline constexpr int kMaxFactor = 10;         // multiplications: 1 to 10
inline constexpr int kMaxDesvio = 10;         // a false result is 1 to 10 off
inline constexpr int kRangoComparacion = 50;  // comparison values: -50 to 49

// A new statement: true or false, then its kind (20 % each operation, 40 % comparisons).
Ejercicio RecalcularEjercicio();

std::string CalcularEjercicioSuma(bool correcto);
std::string CalcularEjercicioResta(bool correcto);
std::string CalcularEjercicioMultiplicacion(bool correcto);
std::string CalcularEjercicioMayorMenor(bool correcto);
// An expression worth `sumaTotal`: "x + y" or "x - y" (a third of the draws), "b - c" (a third), or the
// value alone.
std::string ConseguirParteConResultado(int sumaTotal);

// The statement as the board shows it: the true minus sign and the multiplication sign in place of "-"
// and "x", and a comparison on three lines (its two sides and the operator between them) so that its
// digits can stay large.
std::string TextoPizarra(const std::string& ejercicio);

}  // namespace duo::mates
