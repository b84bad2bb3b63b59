// The statements: what kinds come how often, how often they are true, the ranges of their numbers, how
// far a false result is off, and that the text always says what the statement claims.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "games/maths/ejercicio_mates.hpp"

namespace duo::mates {
namespace {

// An expression of the statement's text: numbers joined by " + " and " - ".
int Valor(const std::vector<std::string>& tokens) {
    // Folds the signs strictly from left to right with no precedence, which is enough for sides of
    // one or three tokens. A minus glued to its number belongs to that number, so "-3 - 7" starts
    // at -3 and ends at -10. An empty side makes at(0) throw.
    int valor = std::stoi(tokens.at(0));
    for (std::size_t i = 1; i + 1 < tokens.size(); i += 2) {
        const int n = std::stoi(tokens[i + 1]);
        // An unknown sign yields 1 << 30, far outside the numbers tested here, so a bad sign shows
        // up as a wrong value.
        valor = tokens[i] == "+" ? valor + n : tokens[i] == "-" ? valor - n : tokens[i] == "x" ? valor * n : 1 << 30;
    }
    return valor;
}

// Reading with >> swallows runs of blanks, which is why BienEscrito has to look for double blanks
// in the raw text.
std::vector<std::string> Tokens(const std::string& texto) {
    std::istringstream in(texto);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// The text split at its relation: left side, relation, right side.
struct Relacion {
    std::vector<std::string> izquierda, derecha;
    std::string operador;
};

// The first relation switches the target list: "-3 - 7 < 20 - 12" gives -3, -, 7 on the left and
// 20, -, 12 on the right. Without a relation everything stays on the left and the right side is
// empty.
Relacion Partir(const std::string& texto) {
    Relacion r;
    for (const std::string& token : Tokens(texto)) {
        if (token == "=" || token == "<" || token == ">")
            r.operador = token;
        else
            (r.operador.empty() ? r.izquierda : r.derecha).push_back(token);
    }
    return r;
}

// Works the truth out from the text alone, so it can be held against the flag the game stores.
// Whatever is neither "=" nor "<" is taken as ">".
bool Verdadero(const Relacion& r) {
    const int a = Valor(r.izquierda), b = Valor(r.derecha);
    return r.operador == "=" ? a == b : r.operador == "<" ? a < b : a > b;
}

// Every separator with one blank on each side, numbers in decimal with a leading minus.
bool BienEscrito(const std::string& texto) {
    for (const std::string& token : Tokens(texto)) {
        const bool operador = token.size() == 1 && std::string("+-x=<>").find(token) != std::string::npos;
        std::size_t used = 0;
        // stoi stops at the first character that is no digit, so the count of characters used must
        // equal the token's length: "4a" uses one of two and is refused. A token with no number at
        // all makes stoi throw.
        const bool numero = !operador && (std::stoi(token, &used), used == token.size());
        if (!operador && !numero) return false;
    }
    return texto.find("  ") == std::string::npos;
}

TEST(MatesEjercicioTest, KindsTruthRangesAndFalseResultsFollowTheRules) {
    // A fixed seed repeats the same draws on each run, so the shares and sets below don't vary by
    // chance.
    engine::Random::Seed(7);
    constexpr int kDraws = 40000;
    std::map<TipoEjercicio, int> tipos;
    int correctos = 0;
    std::map<TipoEjercicio, std::set<int>> operandos;
    std::set<int> desvios, lados;
    for (int n = 0; n < kDraws; ++n) {
        const Ejercicio e = RecalcularEjercicio();
        SCOPED_TRACE(e.texto);
        ASSERT_TRUE(BienEscrito(e.texto));
        const Relacion r = Partir(e.texto);
        ASSERT_EQ(Verdadero(r), e.correcto);
        ++tipos[e.tipo];
        correctos += e.correcto;
        // A tie would make neither "<" nor ">" true, so the sides must differ. The loop then moves
        // on, because a side may be a lone value and the three-token checks below don't apply.
        if (e.tipo == TipoEjercicio::MayorMenor) {
            ASSERT_NE(Valor(r.izquierda), Valor(r.derecha));
            lados.insert(Valor(r.izquierda));
            lados.insert(Valor(r.derecha));
            continue;
        }
        ASSERT_EQ(r.izquierda.size(), 3u);
        ASSERT_EQ(r.operador, "=");
        const std::string signo = e.tipo == TipoEjercicio::Suma ? "+" : e.tipo == TipoEjercicio::Resta ? "-" : "x";
        ASSERT_EQ(r.izquierda[1], signo);
        operandos[e.tipo].insert(std::stoi(r.izquierda[0]));
        operandos[e.tipo].insert(std::stoi(r.izquierda[2]));
        // The distance is signed: "7 + 5 = 14" records 2 and "7 + 5 = 9" records -3.
        if (!e.correcto) desvios.insert(std::stoi(r.derecha.at(0)) - Valor(r.izquierda));
    }
    // With 40000 draws a share of 0.30 has a standard deviation of about 0.0023, so the margin of
    // 0.01 is over four of them.
    const auto parte = [&](int count) { return static_cast<double>(count) / kDraws; };
    EXPECT_NEAR(parte(correctos), 0.30, 0.01);
    EXPECT_NEAR(parte(tipos[TipoEjercicio::Suma]), 0.20, 0.01);
    EXPECT_NEAR(parte(tipos[TipoEjercicio::Resta]), 0.20, 0.01);
    EXPECT_NEAR(parte(tipos[TipoEjercicio::Multiplicacion]), 0.20, 0.01);
    EXPECT_NEAR(parte(tipos[TipoEjercicio::MayorMenor]), 0.40, 0.01);

    const auto desde = [](int a, int b) {
        std::set<int> values;
        for (int v = a; v <= b; ++v) values.insert(v);
        return values;
    };
    // Equal sets prove two things at once: no operand leaves the range, and each value in it does
    // turn up. First and second operands share one set.
    EXPECT_EQ(operandos[TipoEjercicio::Suma], desde(1, 30));
    EXPECT_EQ(operandos[TipoEjercicio::Resta], desde(1, 30));
    EXPECT_EQ(operandos[TipoEjercicio::Multiplicacion], desde(1, 10));
    std::set<int> offBy = desde(-10, 10);
    // Zero off would be the true result, so it can't belong to a false statement.
    offBy.erase(0);
    EXPECT_EQ(desvios, offBy);
    EXPECT_EQ(lados, desde(-50, 49));
}

TEST(MatesEjercicioTest, AFalseResultLiesAboveTheTrueOneALittleMoreOftenThanBelow) {
    engine::Random::Seed(3);
    int arriba = 0, total = 0;
    for (int n = 0; n < 20000; ++n) {
        // Asking for false sums directly means the written result is never equal to the true one,
        // so what isn't above lies below.
        const Relacion r = Partir(CalcularEjercicioSuma(false));
        arriba += std::stoi(r.derecha.at(0)) > Valor(r.izquierda);
        ++total;
    }
    EXPECT_NEAR(static_cast<double>(arriba) / total, 0.51, 0.015);
}

TEST(MatesEjercicioTest, AComparisonSideIsASumADifferenceOrTheValueAloneAThirdOfTheTimeEach) {
    engine::Random::Seed(5);
    // Of a positive value, the three forms read apart: "x + y", "b - c" and the value alone.
    std::map<std::string, int> formas;
    constexpr int kDraws = 15000;
    for (int n = 0; n < kDraws; ++n) {
        // The values cycle through 1 to 50, 300 times each. They stay positive so that the second
        // token is the form's own sign.
        const std::vector<std::string> tokens = Tokens(ConseguirParteConResultado(n % 50 + 1));
        ++formas[tokens.size() == 1 ? "valor" : tokens.at(1)];
    }
    EXPECT_EQ(formas.size(), 3u);
    for (const auto& [forma, count] : formas)
        EXPECT_NEAR(static_cast<double>(count) / kDraws, forma == "valor" ? 0.34 : 0.33, 0.015) << forma;
    // Every value from -50 to 49 is written right, a negative one with its minus and never two in a row.
    for (int valor = -50; valor < 50; ++valor)
        for (int n = 0; n < 30; ++n) {
            const std::string parte = ConseguirParteConResultado(valor);
            SCOPED_TRACE(parte);
            const std::vector<std::string> tokens = Tokens(parte);
            // The written form must work out to the value asked for, whichever form was drawn.
            ASSERT_EQ(Valor(tokens), valor);
            if (tokens.size() == 1) continue;
            ASSERT_EQ(tokens.size(), 3u);
            const int segundo = std::stoi(tokens[2]);
            // The second number carries no minus of its own: a form such as "3 + -7" would fail
            // here, while "3 - 7" passes.
            ASSERT_TRUE(segundo >= 0 && segundo < 50);
        }
}

TEST(MatesEjercicioTest, AnEmptyRangeAnswersItsLowerBoundSoAZeroSplitsIntoZeroPlusZero) {
    // The pair 5, 2 shows that a reversed range counts as empty too and answers 5.
    for (const auto& [a, b] : {std::pair{0, 0}, std::pair{7, 7}, std::pair{-4, -4}, std::pair{5, 2}})
        for (int n = 0; n < 20; ++n) EXPECT_EQ(engine::Random::Range(a, b), a);
    engine::Random::Seed(11);
    std::set<std::string> ceros;
    for (int n = 0; n < 300; ++n) {
        const std::string parte = ConseguirParteConResultado(0);
        // Zero can also come as a lone value or as a difference, so only the sums are gathered.
        // The comparison below also fails if none of the 300 draws was a sum.
        if (parte.find('+') != std::string::npos) ceros.insert(parte);
    }
    EXPECT_EQ(ceros, std::set<std::string>{"0 + 0"});
}

TEST(MatesEjercicioTest, TheBoardWritesTrueMinusAndTimesSignsAndPutsAComparisonOnThreeLines) {
    // Both the sign between numbers and the leading minus become U+2212. An equation stays on one
    // line, while "<" and ">" get a line of their own.
    EXPECT_EQ(TextoPizarra("5 - 9 = -4"), "5 \u2212 9 = \u22124");
    EXPECT_EQ(TextoPizarra("3 x 7 = 21"), "3 \u00d7 7 = 21");
    EXPECT_EQ(TextoPizarra("-3 - 7 < 20 - 12"), "\u22123 \u2212 7\n<\n20 \u2212 12");
    EXPECT_EQ(TextoPizarra("8 > 3 + 5"), "8\n>\n3 + 5");
}

}  // namespace
}  // namespace duo::mates
