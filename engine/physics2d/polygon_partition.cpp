/*
 * Cleans an outline, turns it counter-clockwise, then either returns it whole or clips one ear at
 * a time until a triangle is left. The signed area and cross product tests below read positive as
 * a left turn, so they hold only after the winding is settled. An empty result means that no
 * usable shape came out.
 */
#include "engine/physics2d/polygon_partition.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Positive when a, b, c turn left: (0, 0), (1, 0), (1, 1) gives 1 * 1 - 0 * 1 = 1.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const glm::vec2 ab = b - a, ac = c - a;
    return ab.x * ac.y - ab.y * ac.x;
}

float TwiceSignedArea(const std::vector<glm::vec2>& p) {
    float sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 a = p[i], b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// On the triangle's edges counts as inside: such a corner would make the cut touch the outline.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

std::vector<glm::vec2> Cleaned(const std::vector<glm::vec2>& outline, float weld) {
    std::vector<glm::vec2> kept;
    for (glm::vec2 p : outline)
        if (kept.empty() || glm::distance(kept.back(), p) > weld) kept.push_back(p);
    while (kept.size() > 1 && glm::distance(kept.back(), kept.front()) <= weld) kept.pop_back();
    // Corners on a straight line between their neighbours add nothing.
    bool removed = true;
    while (removed && kept.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const glm::vec2 prev = kept[(i + kept.size() - 1) % kept.size()], next = kept[(i + 1) % kept.size()];
            // The cross product divided by the length from prev to next is the corner's height
            // over that line, so corners within weld of it go. A spike that returns to its start
            // has 0 on both sides and goes too.
            if (std::abs(Cross(prev, kept[i], next)) <= weld * glm::distance(prev, next)) {
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                // Removal gives both neighbours a new neighbour, so the scan starts again.
                break;
            }
        }
    }
    return kept;
}

}  // namespace

std::vector<std::vector<glm::vec2>> ConvexPieces(std::vector<glm::vec2> outline, float weld, int maxCorners) {
    std::vector<glm::vec2> p = Cleaned(outline, weld);
    if (p.size() < 3 || std::abs(TwiceSignedArea(p)) <= weld * weld) return {};
    if (TwiceSignedArea(p) < 0) std::reverse(p.begin(), p.end());

    const std::size_t n = p.size();
    bool convex = true;
    for (std::size_t i = 0; i < n && convex; ++i) convex = Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) > 0;
    if (convex && static_cast<int>(n) <= maxCorners) return {p};

    std::vector<std::vector<glm::vec2>> pieces;
    std::vector<std::size_t> left(n);
    for (std::size_t i = 0; i < n; ++i) left[i] = i;
    while (left.size() > 3) {
        bool clipped = false;
        const std::size_t m = left.size();
        for (std::size_t i = 0; i < m && !clipped; ++i) {
            const glm::vec2 a = p[left[(i + m - 1) % m]], b = p[left[i]], c = p[left[(i + 1) % m]];
            if (Cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (std::size_t j = 0; j < m && empty; ++j) {
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
                // In the L (0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0, 2), corner (0, 0) is
                // refused because (1, 1) lies on its cut; (2, 0) is clipped first.
                empty = !InTriangle(p[left[j]], a, b, c);
            }
            if (!empty) continue;
            pieces.push_back({a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return {};  // edges cross: not a simple outline
    }
    pieces.push_back({p[left[0]], p[left[1]], p[left[2]]});
    // Clipping can leave slivers with next to no area; they are dropped before Box2D sees them.
    std::erase_if(pieces, [&](const std::vector<glm::vec2>& t) { return std::abs(TwiceSignedArea(t)) <= weld * weld; });
    return pieces;
}

}  // namespace engine
