/*
 * Draws one cell from a few stored values. The setters for the two layers, the digit's ink, the
 * wave step and the fade store their value and call Repaint, which works out the final colours, so
 * that none of them undoes another. CellReset comes first, because it stores the palette that the
 * others use and brings a reused cell back to a plain state. Frames and the cage sum are made when
 * first needed, and later only hidden. The opening runs from FadeTextAndCover through
 * PlayGameStartCoverAnim to PlayTextNumAnim.
 */
#include "play/board/PuzzleBoardCell.h"

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/theme/ThemeColor.h"
#include "play/board/CellFrame.h"
#include "play/board/CellNotes.h"
#include "puzzle/PuzzleData.h"

namespace Pellorin::Sudoku {

namespace {

constexpr float LARGEST_DIGIT = 136;

// Shares of the cell's side.
constexpr float DIGIT_SIZE = 0.64f;
constexpr float CAGED_DIGIT_SIZE = 0.9f * DIGIT_SIZE;
constexpr float SUM_SIZE = 0.245f;
constexpr Vec2 SUM_OFFSET{0.06f, -0.04f};
/// The room that a sum takes out of its cage's frame: a margin, and the width of each of its figures.
constexpr Vec2 SUM_MARGIN{0.1f, 0.31f};
constexpr float SUM_FIGURE_WIDTH = 0.14f;

constexpr Color DARK = Color::Bytes(160, 160, 160);
constexpr Color GREEN = Color::Bytes(0, 255, 0);
/// Those two are the same in every theme, and a dark theme's digits would not read on them.
constexpr Color INK_ON_FIXED_COLORS = Color::Hex(0x1f2d4d);

constexpr std::array<int, PuzzleBoardCell::WAVE_STEPS> WAVE_ALPHAS{51, 102, 153, 204, 255, 204, 153, 102, 51};

constexpr float COVER_FADE_SECONDS = 0.1f;
constexpr float FADE_IN_SECONDS = 0.25f;

}  // namespace

void PuzzleBoardCell::CellReset(const CellPalette& newPalette) {
    palette = newPalette;
    // A fade that is still running would go on writing presence, so it is stopped before the value
    // is set.
    Tween::KillAll(*this);
    presence = 1;
    colorIndex = 0;
    // A side of 200 gives 128. A side of 240 would give 153.6, and is held at 136.
    view.numberText->SetFontSize(std::min(Side() * DIGIT_SIZE, LARGEST_DIGIT));
    view.notes->Reset(Side(), palette.noteTextColor);
    SetBlank();
    SetNumTextVisible(true);
    SetNotesVisible(true);
    ShowNote(true);
    // This also repaints, and so applies presence and colorIndex, which were set directly above.
    SetUnselected();
    // The cover's tween belongs to the cover and is stopped separately.
    FadeCover();
    HideKillerBorders(false);
    HideSmartReminderBorders(false);
}

float PuzzleBoardCell::Side() const {
    return GetNode().SizeDelta().x;
}

void PuzzleBoardCell::SetNumber(int newNumber) {
    number = newNumber;
    view.numberText->SetText(std::to_string(number));
}

void PuzzleBoardCell::SetBlank() {
    number = PuzzleData::NO_NUMBER;
    view.numberText->SetText("");
}

void PuzzleBoardCell::SetNumTextVisible(bool isShow) {
    view.numberText->SetActive(isShow);
}

void PuzzleBoardCell::SetupNotesContainer(int boxRows, int boxCols) {
    view.notes->SetGrid(boxRows, boxCols);
}

void PuzzleBoardCell::AddNote(int digit) {
    view.notes->Add(digit);
}

void PuzzleBoardCell::RemoveNote(int digit) {
    view.notes->Remove(digit);
}

void PuzzleBoardCell::RemoveAllNotes() {
    view.notes->RemoveAll();
}

void PuzzleBoardCell::SetNotesVisible(bool isShow) {
    notesVisible = isShow;
    view.notes->GetNode().SetActive(notesVisible && notesShown);
}

void PuzzleBoardCell::ShowNote(bool show) {
    notesShown = show;
    // Passes the pause's own flag back unchanged, so that notes allowed here stay hidden until the
    // pause ends.
    SetNotesVisible(notesVisible);
}

void PuzzleBoardCell::HighlightNote(int digit) {
    view.notes->Highlight(digit);
}

void PuzzleBoardCell::ResetNote() {
    view.notes->ClearHighlight();
}

void PuzzleBoardCell::CellToDark() {
    SetLayers(DARK, DARK);
}

void PuzzleBoardCell::SpecialHighLight() {
    // Without this, a fade in progress would show the green only at the share reached so far.
    Tween::KillAll(*this);
    presence = 1;
    SetLayers(GREEN, GREEN);
}

Color PuzzleBoardCell::GetThemeColor(std::string_view itemId) {
    return ThemeColor(itemId);
}

void PuzzleBoardCell::SetDigitColor(Color color) {
    digitColor = color;
    Repaint();
}

void PuzzleBoardCell::SetLayers(Color base, Color overlay) {
    baseColor = base;
    overlayColor = overlay;
    Repaint();
}

void PuzzleBoardCell::SetPresence(float share) {
    presence = share;
    Repaint();
}

/// A wave only lies over the cell's own colours, so a selection that moves meanwhile is right once it has passed.
void PuzzleBoardCell::Repaint() {
    // Scales a colour's own alpha instead of replacing it. Half-way through the fade a layer of
    // alpha 0.4 is drawn at 0.2, and a transparent overlay stays transparent.
    const auto faded = [this](Color color) { return color.WithAlpha(color.a * presence); };
    const bool isInWave = colorIndex > 0 && !GetAnimCompleted();
    const auto shown = [&](Color own) {
        // The wave takes the place of both layers. Step 1 reads entry 0 and gives 51 / 255 = 0.2,
        // and step 5 gives full strength.
        return faded(isInWave ? palette.waveColor.WithAlpha(WAVE_ALPHAS[colorIndex - 1] / 255.f) : own);
    };
    view.cellBackground->SetColor(shown(baseColor));
    view.cellBackground2->SetColor(shown(overlayColor));

    // Goes by the resting colour, so that a passing wave does not change the ink.
    const bool isOnFixedColor = RestingColor() == DARK || RestingColor() == GREEN;
    view.numberText->SetColor(faded(isOnFixedColor ? INK_ON_FIXED_COLORS : digitColor));
    if (killerNumTxt) killerNumTxt->SetColor(faded(isOnFixedColor ? INK_ON_FIXED_COLORS : palette.cageSumColor));
}

void PuzzleBoardCell::SetBorders(bool left, bool right, bool top, bool bottom) {
    edges.leftBorder = left;
    edges.rightBorder = right;
    edges.topBorder = top;
    edges.bottomBorder = bottom;
}

void PuzzleBoardCell::SetGridLines(bool left, bool top) {
    edges.leftGridLine = left;
    edges.topGridLine = top;
}

// The list must not be empty, as its first entry is read. This has to follow CellReset, which sets
// the plain font size and hides the cage's frame.
void PuzzleBoardCell::SetKillerBorders(int row, int col, const std::vector<int>& killers,
                                       const PuzzleData& puzzleData) {
    view.numberText->SetFontSize(Side() * CAGED_DIGIT_SIZE);
    view.notes->MakeRoomForCage();

    // The first cell in the list carries the sum. On a board of 9, row 2 and column 4 make index
    // 22.
    const bool showsSum = killers.front() == row * puzzleData.boardSize + col;
    const std::string sum = showsSum ? std::to_string(GetSumKillers(killers, puzzleData)) : "";
    // An empty text clears a sum that an earlier cage may have left in this cell.
    ShowSum(sum);

    FramePieces pieces = FramePieces::Around(row, col, killers, puzzleData);
    if (showsSum) pieces.OpenTopLeftCorner();
    if (!killerFrame) killerFrame = &view.killerFrame(GetNode());
    // The room grows with the number of figures. A sum of 17 takes 0.1 + 2 * 0.14 = 0.38 of the
    // side in width, and 0.31 in height.
    killerFrame->Show(pieces, Side(), palette.cageColor,
                      (SUM_MARGIN + Vec2{SUM_FIGURE_WIDTH * sum.size(), 0}) * Side());
}

void PuzzleBoardCell::ShowSum(const std::string& sum) {
    // Otherwise a cell of the cage that carries no sum would get a text just to show nothing.
    if (!killerNumTxt && sum.empty()) return;
    if (!killerNumTxt) killerNumTxt = &view.killerNumTxt(GetNode());
    killerNumTxt->SetText(sum);
    killerNumTxt->SetFontSize(Side() * SUM_SIZE);
    killerNumTxt->GetNode().Place(Anchor::TopLeft, SUM_OFFSET * Side(), Vec2{0.5f, SUM_SIZE} * Side()).SetActive(true);
    // A text that was made just now has yet to get its colour.
    Repaint();
}

void PuzzleBoardCell::SetSmartReminderBorders(int row, int col, const std::vector<int>& killers,
                                              const PuzzleData& puzzleData) {
    if (!smartReminderFrame) smartReminderFrame = &view.smartReminderFrame(GetNode());
    // It stands in a layer of its own, above the board's lines.
    smartReminderFrame->GetNode().Place(Anchor::TopLeft, GetNode().Position(), GetNode().SizeDelta());
    smartReminderFrame->Show(FramePieces::Around(row, col, killers, puzzleData), Side(), palette.hintFrameColor);
}

void PuzzleBoardCell::HideKillerBorders(bool show) {
    if (killerFrame) killerFrame->GetNode().SetActive(show);
    if (killerNumTxt) killerNumTxt->SetActive(show);
}

void PuzzleBoardCell::HideSmartReminderBorders(bool show) {
    if (smartReminderFrame) smartReminderFrame->GetNode().SetActive(show);
}

int PuzzleBoardCell::GetSumKillers(const std::vector<int>& killers, const PuzzleData& puzzleData) {
    const int size = puzzleData.boardSize;
    int sum = 0;
    // Adds the solution's digits, so the sum does not depend on what the player has entered. On a
    // board of 9, index 30 is row 30 / 9 = 3 and column 30 % 9 = 3.
    for (const int index : killers) sum += puzzleData.GetCorrectNumber(index / size, index % size);
    return sum;
}

void PuzzleBoardCell::ResetColorAnimData() {
    colorIndex = 0;
    Repaint();
}

void PuzzleBoardCell::PlayAnimColor() {
    // Calls after the ninth change nothing, until ResetColorAnimData starts the count again.
    if (GetAnimCompleted()) return;
    ++colorIndex;
    Repaint();
}

// Sets the state that the opening starts from: cover on, notes off, and the digit, sum and layers
// faded out. Earlier tweens are stopped first, or they would write over these values.
void PuzzleBoardCell::FadeTextAndCover() {
    Tween::KillAll(*this);
    Tween::KillAll(*view.cellCover);
    ShowNote(false);
    view.cellCover->SetColor(palette.coverColor);
    SetPresence(0);
}

void PuzzleBoardCell::PlayGameStartCoverAnim() {
    Tween::Fade(*view.cellCover, 0, COVER_FADE_SECONDS);
}

void PuzzleBoardCell::PlayTextNumAnim() {
    ShowNote(true);
    // Starts from the present share and not from 0, so a cell that is already fully shown does not
    // blink.
    Tween::Value(*this, presence, 1, FADE_IN_SECONDS, [this](float share) { SetPresence(share); });
}

void PuzzleBoardCell::FadeCover() {
    // A cover tween left running would change the alpha again after it is cleared.
    Tween::KillAll(*view.cellCover);
    view.cellCover->SetAlpha(0);
}

}  // namespace Pellorin::Sudoku
