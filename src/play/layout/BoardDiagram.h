#pragma once

#include <string_view>
#include <vector>

#include "engine/Fwd.h"

/// A square piece of a board, drawn to explain a rule. Its boxes are 3x3.
struct BoardDiagram {
    struct Cage {
        int row, col, rows, cols, sum;
    };
    struct Notes {
        int row, col;
        std::string_view digits;
    };

    /// A string to a row, with '.' for an empty cell.
    std::vector<std::string_view> digits;
    /// Likewise: 'u' for a cell of a unit that is pointed out, 's' for the selected cell, 'x' for a mistake.
    std::vector<std::string_view> marks;
    std::vector<Notes> notes{};
    std::vector<Cage> cages{};
};

/// `side` is the length of the diagram's side.
Node& BuildBoardDiagram(Node& parent, const BoardDiagram& diagram, float side);
