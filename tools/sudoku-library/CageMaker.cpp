/*
 * Divides the board at random into connected cages, and keeps only the divisions that pass a test
 * of quality. Cages are grown one after another from the first free cell, sharing a record of the
 * cells taken, so that each cell ends up in exactly one cage. All draws come from one generator in
 * a fixed order, so a change to any draw changes the layouts that follow it.
 */
#include "CageMaker.h"

#include <algorithm>
#include <array>

#include "platform/Random.h"

namespace Pellorin::Sudoku {
namespace {

constexpr int SIZE = CageLayout::BOARD_SIZE;
constexpr int BOX_SIDE = 3;
// A cage's size is drawn from this bag. Small cages have few combinations, and give the player a way in.
constexpr std::array CAGE_SIZES{2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 5};
constexpr int MAX_ONE_CELL_CAGES = 2;

// Each pair of cage mates that share no row, column or box is a chance for a solution not to fit the layout.
// This many leave a solution fitting about one layout in twelve.
constexpr int MIN_LOOSE_PAIRS = 15;
constexpr int MAX_LOOSE_PAIRS = 20;

using Taken = std::array<bool, CageLayout::CELL_COUNT>;

template <class List>
int Pick(const List& list, platform::Random& random) {
    return list[random.Range(0, static_cast<int>(list.size()))];
}

// The column checks stop a cage from running over the edge: cell 8 ends the first row, and 9
// begins the second. A free cell that touches two cells of the cage is listed twice, and so is
// twice as likely to be picked.
std::vector<int> FreeNeighbours(const Cage& cage, const Taken& taken) {
    std::vector<int> neighbours;
    for (int cell : cage) {
        if (cell >= SIZE) neighbours.push_back(cell - SIZE);
        if (cell % SIZE > 0) neighbours.push_back(cell - 1);
        if (cell % SIZE < SIZE - 1) neighbours.push_back(cell + 1);
        if (cell + SIZE < CageLayout::CELL_COUNT) neighbours.push_back(cell + SIZE);
    }
    std::erase_if(neighbours, [&](int cell) { return taken[cell]; });
    return neighbours;
}

Cage GrowCage(int firstCell, Taken& taken, platform::Random& random) {
    Cage cage{firstCell};
    taken[firstCell] = true;
    for (const int size = Pick(CAGE_SIZES, random); std::ssize(cage) < size;) {
        const auto neighbours = FreeNeighbours(cage, taken);
        // A cage that is walled in stays smaller than the size drawn. This is how one-cell cages
        // arise, as the bag holds no 1.
        if (neighbours.empty()) break;
        cage.push_back(Pick(neighbours, random));
        taken[cage.back()] = true;
    }
    std::ranges::sort(cage);
    return cage;
}

CageLayout GrowLayout(platform::Random& random) {
    CageLayout layout;
    Taken taken{};
    for (int cell = 0; cell < CageLayout::CELL_COUNT; ++cell) {
        if (!taken[cell]) layout.cages.push_back(GrowCage(cell, taken, random));
    }
    return layout;
}

bool ShareUnit(int first, int second) {
    const auto box = [](int cell) { return std::pair(cell / SIZE / BOX_SIDE, cell % SIZE / BOX_SIDE); };
    return first / SIZE == second / SIZE || first % SIZE == second % SIZE || box(first) == box(second);
}

int CountLoosePairs(const Cage& cage) {
    int pairs = 0;
    for (int first : cage) {
        // Comparing the cells counts each pair once. In the cage 2, 3, 12 only the pair 2 and 12
        // is loose: 3 shares a row with 2, and a column with 12.
        for (int second : cage) pairs += first < second && !ShareUnit(first, second);
    }
    return pairs;
}

bool IsGoodLayout(const CageLayout& layout) {
    int oneCellCages = 0;
    int loosePairs = 0;
    for (const Cage& cage : layout.cages) {
        oneCellCages += cage.size() == 1;
        loosePairs += CountLoosePairs(cage);
    }
    return oneCellCages <= MAX_ONE_CELL_CAGES && loosePairs >= MIN_LOOSE_PAIRS && loosePairs <= MAX_LOOSE_PAIRS;
}

}  // namespace

std::vector<CageLayout> MakeCageLayouts(int seed) {
    platform::Random random(seed);
    std::vector<CageLayout> layouts;
    while (layouts.size() < CageLayout::LAYOUT_COUNT) {
        if (CageLayout layout = GrowLayout(random); IsGoodLayout(layout)) layouts.push_back(std::move(layout));
    }
    return layouts;
}

}  // namespace Pellorin::Sudoku
