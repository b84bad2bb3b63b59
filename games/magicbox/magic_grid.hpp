#pragma once
// MagicGrid<T>: a two-dimensional array addressed [x, y] as every grid of Magic box is: x the column from
// the left edge of the board's own frame, y the row from its top edge, both from 0.
#include <vector>

#include <glm/glm.hpp>

namespace duo {

template <class T>
class MagicGrid {
public:
    MagicGrid() = default;
    MagicGrid(int numColumnas, int numFilas, const T& fill = T{})
        : numColumnas_(numColumnas),
          numFilas_(numFilas),
          cells_(static_cast<std::size_t>(numColumnas * numFilas), fill) {}

    int numColumnas() const { return numColumnas_; }
    int numFilas() const { return numFilas_; }
    bool Contiene(int x, int y) const { return x >= 0 && y >= 0 && x < numColumnas_ && y < numFilas_; }
    bool Contiene(glm::ivec2 p) const { return Contiene(p.x, p.y); }

    T& operator()(int x, int y) { return cells_[Index(x, y)]; }
    const T& operator()(int x, int y) const { return cells_[Index(x, y)]; }
    T& operator()(glm::ivec2 p) { return (*this)(p.x, p.y); }
    const T& operator()(glm::ivec2 p) const { return (*this)(p.x, p.y); }

    friend bool operator==(const MagicGrid&, const MagicGrid&) = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * numColumnas_ + x); }

    int numColumnas_ = 0;
    int numFilas_ = 0;
    std::vector<T> cells_;
};

}  // namespace duo
