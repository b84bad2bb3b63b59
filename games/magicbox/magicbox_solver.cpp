/*
 * Plays a sliding puzzle one swipe at a time. Each turn first locks the cells that already match
 * the target, then spends its move on the hole's route or, once that is used up, on pushing the
 * tile one cell. Every push calls for a new hole route, and every locked cell for a new tile. Both
 * kinds of route come from the same search, which counts distances from the goal and then goes
 * depth first with those counts as a bound. The locked cells, the tile's position and the tile's
 * route must be up to date before the hole is planned.
 */
#include "games/magicbox/magicbox_solver.hpp"

#include <cstdlib>
#include <utility>

namespace duo {
namespace {

constexpr int kSinCamino = -1;

int Manhattan(glm::ivec2 a, glm::ivec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

}  // namespace

// The state of one route search: the route so far and, for every cell, the fewest steps from it to the
// goal over the allowed cells (kSinCamino where the goal cannot be reached).
struct MagicBoxSolver::Busqueda {
    glm::ivec2 destino;
    bool noMoverFichaAct;
    MagicGrid<int> distancia;
    // Flags the cells of the current route; the start is not flagged, so a route may return to it.
    MagicGrid<char> enRuta;
    // One slot more than kMaxRuta, because a route of 20 positions may still take its last step.
    std::array<glm::ivec2, kMaxRuta + 1> ruta{};
    int largo = 0;
};

void MagicBoxSolver::Iniciar(MagicBoard& ctrlMatriz, MagicGrid<int> mCentral) {
    ctrlMatriz_ = &ctrlMatriz;
    mCentral_ = std::move(mCentral);
    mFichasColocadas = MagicGrid<int>(ctrlMatriz.numColumnas(), ctrlMatriz.numFilas(), 0);
    // The empty marks and the first cell must be in place before planning, which reads both.
    pObj = {1, 1};
    PlanificarCelda();
}

bool MagicBoxSolver::MovimientoIA() {
    if (!ctrlMatriz_) return false;
    while (ComprobarPos()) {
    }
    if (terminado()) return false;
    if (!lMovHueco.empty()) {
        const glm::ivec2 n = lMovHueco.front();
        // The arguments are the step the hole takes.
        ctrlMatriz_->Swipe(n.x - pHueco.x, n.y - pHueco.y);
        pHueco = n;
        lMovHueco.erase(lMovHueco.begin());
    } else if (!lMovFicha.empty()) {
        const glm::ivec2 n = lMovFicha.front();
        const glm::ivec2 d = n - pObFicha;
        // The hole stands on n here, so it moves against the tile. With the tile at (2, 2) and n =
        // (1, 2), d is (-1, 0), the swipe is (1, 0), and the two swap places.
        ctrlMatriz_->Swipe(-d.x, -d.y);
        pHueco -= d;
        pObFicha += d;
        lMovFicha.erase(lMovFicha.begin());
        PlanificarHueco();
    }
    // Also reached when both lists are empty: the turn then passes without a move.
    return true;
}

bool MagicBoxSolver::ComprobarPos() {
    if (terminado()) return false;
    // Any tile of the right colour will do, even one that the hole's moves brought here instead of
    // the chosen one.
    if (ctrlMatriz_->ObtValorPos(pObj.x, pObj.y) != ColorBuscado()) return false;
    mFichasColocadas(pObj) = 1;
    pObj.x += 1;
    if (pObj.x > mCentral_.numColumnas()) {
        pObj.x = 1;
        pObj.y += 1;
    }
    // After (3, 3) pObj becomes (1, 4), and planning would read a colour outside the target.
    if (terminado()) return false;
    PlanificarCelda();
    return true;
}

void MagicBoxSolver::PlanificarCelda() {
    pHueco = BuscarHueco();
    pObFicha = BuscarFichaNoBloqueada(ColorBuscado());
    // With no tile found, pObFicha is (-1, -1), which has no valid neighbour, so the route comes
    // back empty too.
    lMovFicha = CalcularMovimientosNecesariosObj().value_or(Ruta{});
    PlanificarHueco();
}

void MagicBoxSolver::PlanificarHueco() {
    if (std::optional<Ruta> ruta = CalcularMovimientosNecesariosHueco()) {
        lMovHueco = std::move(*ruta);
    } else {
        // No way for the hole to the tile's next square: the cell has no plan.
        lMovHueco.clear();
        // Without this the next turn would push the tile although the hole is not in front of it.
        lMovFicha.clear();
    }
}

glm::ivec2 MagicBoxSolver::BuscarHueco() const { return PosicionHueco(*ctrlMatriz_); }

glm::ivec2 MagicBoxSolver::BuscarFichaNoBloqueada(int valor) const {
    int mejor = 99999999;
    glm::ivec2 resultado{-1, -1};
    for (int x = 0; x < ctrlMatriz_->numColumnas(); ++x)
        for (int y = 0; y < ctrlMatriz_->numFilas(); ++y) {
            if (ctrlMatriz_->ObtValorPos(x, y) != valor || mFichasColocadas(x, y) == 1) continue;
            const int distancia = Manhattan({x, y}, pObj);
            if (distancia <= mejor) {
                mejor = distancia;
                resultado = {x, y};
            }
        }
    return resultado;
}

std::optional<MagicBoxSolver::Ruta> MagicBoxSolver::CalcularMovimientosNecesariosObj() const {
    return ObtPath2PosSinBloqueosRecursivo({}, pObFicha, pObj, false);
}

std::optional<MagicBoxSolver::Ruta> MagicBoxSolver::CalcularMovimientosNecesariosHueco() const {
    // No tile route means nothing to clear the way for, which counts as an empty plan and not as a
    // failure.
    if (lMovFicha.empty()) return Ruta{};
    return ObtPath2PosSinBloqueosRecursivo({}, pHueco, lMovFicha.front(), true);
}

bool MagicBoxSolver::PosicionValida(int posX, int posY, bool comprobarNoPosCuadradoAct) const {
    // Must come first, since the next line indexes the grid.
    if (!mFichasColocadas.Contiene(posX, posY)) return false;
    if (mFichasColocadas(posX, posY) == 1) return false;
    return !(comprobarNoPosCuadradoAct && glm::ivec2(posX, posY) == pObFicha);
}

MagicBoxSolver::Pasos MagicBoxSolver::ObtMovValidosDesdePos(glm::ivec2 pos, bool noMoverFichaAct) const {
    static constexpr glm::ivec2 kPasos[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    Pasos validos;
    for (const glm::ivec2 paso : kPasos)
        if (PosicionValida(pos.x + paso.x, pos.y + paso.y, noMoverFichaAct)) validos.paso[validos.num++] = paso;
    return validos;
}

std::optional<MagicBoxSolver::Ruta> MagicBoxSolver::ObtPath2PosSinBloqueosRecursivo(const Ruta& pathInicial,
                                                                                    glm::ivec2 pos1, glm::ivec2 pos2,
                                                                                    bool noMoverFichaAct) const {
    // Keeps the copy below within the 21 slots of the array.
    if (static_cast<int>(pathInicial.size()) > kMaxRuta) return std::nullopt;
    const int columnas = mFichasColocadas.numColumnas(), filas = mFichasColocadas.numFilas();
    Busqueda busqueda{pos2, noMoverFichaAct, MagicGrid<int>(columnas, filas, kSinCamino),
                      MagicGrid<char>(columnas, filas, 0)};
    for (const glm::ivec2 p : pathInicial) {
        busqueda.ruta[static_cast<std::size_t>(busqueda.largo++)] = p;
        if (busqueda.enRuta.Contiene(p)) busqueda.enRuta(p) = 1;
    }

    // Fewest steps to the goal, breadth first from it over the cells a route may enter.
    if (PosicionValida(pos2.x, pos2.y, noMoverFichaAct)) {
        // If the goal itself is barred, every distance stays kSinCamino and the search below
        // fails, as it steps only onto valid cells.
        std::vector<glm::ivec2> cola;
        cola.reserve(static_cast<std::size_t>(columnas * filas));
        busqueda.distancia(pos2) = 0;
        cola.push_back(pos2);
        for (std::size_t frente = 0; frente < cola.size(); ++frente) {
            const glm::ivec2 c = cola[frente];
            const Pasos pasos = ObtMovValidosDesdePos(c, noMoverFichaAct);
            for (int i = 0; i < pasos.num; ++i) {
                const glm::ivec2 q = c + pasos.paso[static_cast<std::size_t>(i)];
                // A cell is queued once, on its first and therefore shortest visit.
                if (busqueda.distancia(q) != kSinCamino) continue;
                busqueda.distancia(q) = busqueda.distancia(c) + 1;
                cola.push_back(q);
            }
        }
    }

    if (!Buscar(busqueda, pos1)) return std::nullopt;
    return Ruta(busqueda.ruta.begin(), busqueda.ruta.begin() + busqueda.largo);
}

// Extends the route from pos1. On success the route is left complete in busqueda; on failure it is
// restored to what it was on entry.
bool MagicBoxSolver::Buscar(Busqueda& busqueda, glm::ivec2 pos1) const {
    if (busqueda.largo > kMaxRuta) return false;
    Pasos pasos = ObtMovValidosDesdePos(pos1, busqueda.noMoverFichaAct);
    // Stable insertion by distance: a step goes before the first one already sorted that is strictly
    // farther, so equal distances keep the order left, right, up, down.
    std::array<int, 4> lejania{};
    for (int i = 0; i < pasos.num; ++i) {
        const glm::ivec2 paso = pasos.paso[static_cast<std::size_t>(i)];
        const int d = Manhattan(pos1 + paso, busqueda.destino);
        int j = i;
        // From (2, 3) to (1, 1) the distances are left 2, right 4, up 2, down 4, so the order
        // becomes left, up, right, down.
        while (j > 0 && lejania[static_cast<std::size_t>(j - 1)] > d) {
            pasos.paso[static_cast<std::size_t>(j)] = pasos.paso[static_cast<std::size_t>(j - 1)];
            lejania[static_cast<std::size_t>(j)] = lejania[static_cast<std::size_t>(j - 1)];
            --j;
        }
        pasos.paso[static_cast<std::size_t>(j)] = paso;
        lejania[static_cast<std::size_t>(j)] = d;
    }

    for (int i = 0; i < pasos.num; ++i) {
        const glm::ivec2 p = pos1 + pasos.paso[static_cast<std::size_t>(i)];
        if (busqueda.enRuta(p)) continue;  // already on the route
        busqueda.ruta[static_cast<std::size_t>(busqueda.largo++)] = p;
        if (p == busqueda.destino) return true;
        const int resto = busqueda.distancia(p);
        // The count ignores cells already on the route, so it can only be too low and never cuts a
        // branch that would succeed. With 15 positions held, 6 more make 21 and pass, while 7 more
        // do not.
        if (resto != kSinCamino && busqueda.largo + resto <= kMaxRuta + 1) {
            busqueda.enRuta(p) = 1;
            if (Buscar(busqueda, p)) return true;
            // Both the flag and the length are undone, so the next step tried starts from the same
            // route.
            busqueda.enRuta(p) = 0;
        }
        --busqueda.largo;
    }
    return false;
}

}  // namespace duo
