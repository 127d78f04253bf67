/*
 * Spreads colour outward from an origin cell, reaching one place further with each call of `Step`.
 * `Reset` hands over the cells and must come before `Start`, which indexes them. Each unit wave
 * keeps its own radius and is dropped once its cells report that they are done. A board wave
 * clears the unit waves and then steps alone until the whole board is done.
 */
#include "play/board/BoardWaves.h"

#include <algorithm>
#include <span>

#include "play/board/PuzzleBoardCell.h"

namespace Pellorin::Sudoku {

namespace {

/// The items from `centre - radius` up to, but not including, `centre + radius`.
template <class T>
std::span<const T> Around(const std::vector<T>& items, int centre, int radius) {
    // With nine items, centre 4 and radius 2 give the items 2 to 5, and centre 0 and radius 3 give
    // 0 to 2. Radius 0 gives none, so a wave's first step colours nothing.
    const int count = static_cast<int>(items.size());
    return {items.begin() + std::clamp(centre - radius, 0, count),
            items.begin() + std::clamp(centre + radius, 0, count)};
}

void Spread(const std::vector<PuzzleBoardCell*>& cells, int centre, int radius) {
    for (PuzzleBoardCell* cell : Around(cells, centre, radius)) {
        if (cell) cell->PlayAnimColor();
    }
}

bool HaveFinished(const std::vector<PuzzleBoardCell*>& cells) {
    return std::ranges::all_of(cells, [](const PuzzleBoardCell* cell) { return !cell || cell->GetAnimCompleted(); });
}

int CentreOf(BoardWaves::Unit unit, CellPosition origin) {
    if (unit == BoardWaves::Unit::Box) return 0;
    return unit == BoardWaves::Unit::Row ? origin.col : origin.row;
}

}  // namespace

void BoardWaves::Reset(const BoardCells& boardCells) {
    cells = boardCells;
    unitWaves.clear();
    boardWave = false;
    for (const auto& row : cells) std::ranges::for_each(row, &PuzzleBoardCell::ResetColorAnimData);
}

void BoardWaves::Start(Unit unit, const std::vector<CellPosition>& places) {
    UnitWave wave{.unit = unit};
    // Null rather than left out, so that the other cells keep their index and thus their distance
    // from the centre.
    for (const auto [row, col] : places) wave.cells.push_back(IsTaken(cells[row][col]) ? nullptr : cells[row][col]);
    unitWaves.push_back(std::move(wave));
}

void BoardWaves::StartBoardWave() {
    // Clears `boardWave` too, so the flag can be set only after it.
    Reset(cells);
    boardWave = true;
    boardRadius = 0;
}

bool BoardWaves::Step(CellPosition origin) {
    if (boardWave) return StepBoardWave(origin);
    for (UnitWave& wave : unitWaves) Spread(wave.cells, CentreOf(wave.unit, origin), wave.radius++);
    // Null places count as finished, so a wave whose cells were all taken goes at its first step.
    std::erase_if(unitWaves, [](const UnitWave& wave) { return HaveFinished(wave.cells); });
    return false;
}

bool BoardWaves::IsTaken(const PuzzleBoardCell* cell) const {
    return std::ranges::any_of(unitWaves,
                               [cell](const UnitWave& wave) { return std::ranges::count(wave.cells, cell); });
}

bool BoardWaves::StepBoardWave(CellPosition origin) {
    for (const auto& row : Around(cells, origin.row, boardRadius)) Spread(row, origin.col, boardRadius);
    ++boardRadius;
    boardWave = !std::ranges::all_of(cells, HaveFinished);
    return !boardWave;
}

}  // namespace Pellorin::Sudoku
