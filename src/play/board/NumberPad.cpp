/*
 * Lays out one key for each digit of the board and decides which of them show. Setup takes the
 * keys from a pool in digit order, so digit d sits at index d - 1 of numberButtons, and HideUsedUp
 * and KeyOf rely on that. Until Setup has run the list is empty, and KeyOf finds no key.
 */
#include "play/board/NumberPad.h"

#include "play/board/NumberButton.h"

namespace Pellorin::Sudoku {

namespace {

constexpr int MOST_KEYS_IN_A_ROW = 9;
constexpr Insets KEY_MARGINS = Insets::All(5);

struct PadShape {
    int rows = 1;
    /// The share of the pad's height that the keys take.
    float height = 1;
    float fontSize = 0;
};

constexpr PadShape ONE_ROW{1, 0.72f, 80};
constexpr PadShape TWO_ROWS{2, 1, 62};

void PlaceKey(Node& key, int index, int keyCount, const PadShape& shape) {
    // Rounds up, so that no key is left over: 16 keys in two rows make (16 + 1) / 2 = 8 columns.
    const int columns = (keyCount + shape.rows - 1) / shape.rows;
    const Vec2 size{1.f / columns, shape.height / shape.rows};
    const int row = index / columns;
    // Row 0 is the top one, while anchors count from the bottom. A single row starts at 1.72 / 2 -
    // 0.72 = 0.14 and ends at 0.86, so it stands centred.
    const Vec2 corner{index % columns * size.x, (1 + shape.height) / 2 - (row + 1) * size.y};
    key.Stretch(KEY_MARGINS).SetAnchors(corner, corner + size);
}

}  // namespace

void NumberPad::Setup(int boardSize, const ClickableListItem::Clicked& onButtonClicked) {
    if (!numberButtonPool) numberButtonPool.emplace(view.numberButtonTemplate, 1, GetNode());
    numberButtonPool->ReturnAllObjectsToPool();
    numberButtons.clear();

    const PadShape& shape = boardSize > MOST_KEYS_IN_A_ROW ? TWO_ROWS : ONE_ROW;
    for (int digit = 1; digit <= boardSize; ++digit) {
        auto& button = numberButtonPool->GetObject<NumberButton>();
        PlaceKey(button.GetNode().SetName("digit_" + std::to_string(digit)), digit - 1, boardSize, shape);
        button.Setup(digit, shape.fontSize);
        button.SetData(digit);
        button.OnListItemClicked = onButtonClicked;
        numberButtons.push_back(&button);
    }
}

void NumberPad::HideUsedUp(const std::vector<int>& numberCounts) {
    const int boardSize = static_cast<int>(numberButtons.size());
    // The counts need an entry for each key. On a board of 9, a key goes once its digit stands
    // there 9 times.
    for (int index = 0; index < boardSize; ++index) numberButtons[index]->SetVisible(numberCounts[index] < boardSize);
}

Button* NumberPad::KeyOf(int digit) const {
    const bool onThisBoard = digit >= 1 && digit <= std::ssize(numberButtons);
    return onThisBoard ? numberButtons[digit - 1]->UIButton() : nullptr;
}

}  // namespace Pellorin::Sudoku
