#pragma once

#include "play/board/BoardCells.h"

namespace Pellorin::Sudoku {

/// The waves of colour that run over a completed row, column or box, and over the solved board.
class BoardWaves {
public:
    enum class Unit { Box, Row, Column };

    /// Ends every wave. The cells are those that later waves run over.
    void Reset(const BoardCells& boardCells);
    /// A cell that another unit's wave has already taken stays with that one.
    void Start(Unit unit, const std::vector<CellPosition>& places);
    /// Takes the place of the others.
    void StartBoardWave();

    bool IsRunning() const { return boardWave || !unitWaves.empty(); }
    bool IsBoardWaveRunning() const { return boardWave; }
    /// One step outward from `origin`. True when it was the board wave's last.
    bool Step(CellPosition origin);

private:
    struct UnitWave {
        Unit unit = Unit::Box;
        /// Null in the place of a cell that another wave has.
        std::vector<PuzzleBoardCell*> cells{};
        int radius = 0;
    };

    bool IsTaken(const PuzzleBoardCell* cell) const;
    bool StepBoardWave(CellPosition origin);

    BoardCells cells;
    std::vector<UnitWave> unitWaves;
    bool boardWave = false;
    int boardRadius = 0;
};

}  // namespace Pellorin::Sudoku
