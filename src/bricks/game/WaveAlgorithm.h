#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "bricks/state/GameState.h"

namespace Pellorin::Bricks {

/// The grid searches of the bricks game, over any cell content. Fields are a few dozen cells, so membership is a
/// plain search.
class WaveAlgorithm {
public:
    using Adjacent = std::function<std::vector<Cell>(Cell)>;

    /// A cell and the node that it was reached from.
    struct PathNode {
        Cell coords;
        std::shared_ptr<const PathNode> previous;
    };

    /// `start` first, then every cell joined to it through neighbours whose content passes the test, in the order
    /// found. The start's own content is not tested.
    template <class Grid, class Test>
    static std::vector<Cell> GetArea(const Grid& field, Cell start, const Adjacent& adjacent, Test predicate) {
        std::vector<Cell> area{start};
        std::deque<Cell> queue{start};
        while (!queue.empty()) {
            const Cell cell = queue.front();
            queue.pop_front();
            for (const Cell next : adjacent(cell)) {
                if (std::ranges::find(area, next) != area.end() || !predicate(field[next.x][next.y])) continue;
                queue.push_back(next);
                area.push_back(next);
            }
        }
        return area;
    }

    /// A shortest way from `start` to `end`, both included, through cells whose content passes the test; among equal
    /// ones, the one whose first differing step comes first in the neighbours' order. Empty when there is none.
    template <class Grid, class Test>
    static std::vector<Cell> GetPath(const Grid& field, Cell start, Cell end, const Adjacent& adjacent,
                                     Test predicate) {
        std::vector<std::shared_ptr<const PathNode>> nodes{std::make_shared<const PathNode>(PathNode{start, nullptr})};
        std::deque<std::shared_ptr<const PathNode>> queue{nodes.front()};
        while (!queue.empty()) {
            const auto node = queue.front();
            queue.pop_front();
            if (node->coords == end) return WalkBack(node);
            for (const Cell next : adjacent(node->coords)) {
                const bool known = std::ranges::any_of(nodes, [&](const auto& other) { return other->coords == next; });
                if (known || !predicate(field[next.x][next.y])) continue;
                nodes.push_back(std::make_shared<const PathNode>(PathNode{next, node}));
                queue.push_back(nodes.back());
            }
        }
        return {};
    }

private:
    static std::vector<Cell> WalkBack(std::shared_ptr<const PathNode> node) {
        std::vector<Cell> path;
        for (; node; node = node->previous) path.push_back(node->coords);
        std::ranges::reverse(path);
        return path;
    }
};

}  // namespace Pellorin::Bricks
