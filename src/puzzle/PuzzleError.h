#pragma once

#include <stdexcept>

namespace Pellorin::Sudoku {

// A puzzle file, cage layout or saved puzzle that cannot be used; the message says why.
class PuzzleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Pellorin::Sudoku
