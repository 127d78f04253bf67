#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/pool/ClickableListItem.h"
#include "play/board/CellPalette.h"

namespace Pellorin::Sudoku {

class CellFrame;
class CellNotes;
class PuzzleData;

/// One cell of a board. It shows what it is told, and knows nothing of the puzzle but its own digit.
class PuzzleBoardCell final : public ClickableListItem {
public:
    struct View {
        /// The overlay, `cellBackground2`, lies over the base.
        Image* cellBackground = nullptr;
        Image* cellBackground2 = nullptr;
        Text* numberText = nullptr;
        CellNotes* notes = nullptr;
        Image* cellCover = nullptr;
        /// Few cells ever need these, so they are made on first use.
        Template<CellFrame> killerFrame;
        Template<Text> killerNumTxt;
        Template<CellFrame> smartReminderFrame;
    };

    /// Which lines run along the cell's edges. The grid draws them.
    struct Edges {
        bool leftBorder = false;
        bool rightBorder = false;
        bool topBorder = false;
        bool bottomBorder = false;
        bool leftGridLine = false;
        bool topGridLine = false;
    };

    static constexpr int WAVE_STEPS = 9;

    explicit PuzzleBoardCell(View view) : view(std::move(view)) {}

    /// Makes this a blank, uncovered, unselected cell without frames, at the size that its node has.
    void CellReset(const CellPalette& newPalette);

    // The digit.
    /// -1 when it shows none.
    int Number() const { return number; }
    void SetNumber(int newNumber);
    void SetBlank();
    void SetTextClue() { SetDigitColor(palette.clueTextColor); }
    void SetTextPlaced() { SetDigitColor(palette.placedTextColor); }
    void SetTextHint() { SetDigitColor(palette.hintGivenTextColor); }
    void SetTextIncorrect() { SetDigitColor(palette.incorrectTextColor); }
    void SetNumTextVisible(bool isShow);

    // The notes.
    void SetupNotesContainer(int boxRows, int boxCols);
    /// A digit that the board does not have is ignored.
    void AddNote(int digit);
    void RemoveNote(int digit);
    void RemoveAllNotes();
    /// The notes show while both of these allow it: the first is the pause's, the second everyone else's.
    void SetNotesVisible(bool isShow);
    void ShowNote(bool show);
    void HighlightNote(int digit);
    void ResetNote();

    // The colours.
    void SetUnselected() { SetLayers(palette.defaultColor, palette.defaultColor); }
    void SetSelectedSecondary() { SetLayers(palette.selectedSecondaryColor, overlayColor.WithAlpha(0)); }
    void SetSelectedPrimary() { SetLayers(baseColor, palette.selectedPrimaryColor); }
    void SetHighlighted() { SetLayers(baseColor, palette.highlightedColor); }
    void SetBgIncorrect() { SetLayers(baseColor, palette.incorrectBgColor); }
    /// A walkthrough's three: out of the picture, in it, and holding a reason.
    void CellToDark();
    void CellToHighLight() { SetUnselected(); }
    void SpecialHighLight();
    /// What the cell looks like where no wave is passing.
    Color RestingColor() const { return overlayColor.a > 0 ? overlayColor : baseColor; }
    static Color GetThemeColor(std::string_view itemId);

    // The lines and frames. `killers` lists the framed cells by index, row * board size + column.
    const Edges& GetEdges() const { return edges; }
    void SetBorders(bool left, bool right, bool top, bool bottom);
    void SetGridLines(bool left, bool top);
    void SetKillerBorders(int row, int col, const std::vector<int>& killers, const PuzzleData& puzzleData);
    void SetSmartReminderBorders(int row, int col, const std::vector<int>& killers, const PuzzleData& puzzleData);
    /// False hides the frame; true shows the last one again.
    void HideKillerBorders(bool show);
    void HideSmartReminderBorders(bool show);
    static int GetSumKillers(const std::vector<int>& killers, const PuzzleData& puzzleData);

    // The wave: each of `WAVE_STEPS` calls shows its next colour, and the last one the cell's own again.
    void ResetColorAnimData();
    void PlayAnimColor();
    bool GetAnimCompleted() const { return colorIndex == WAVE_STEPS; }

    // The opening animation.
    void FadeTextAndCover();
    void PlayGameStartCoverAnim();
    void PlayTextNumAnim();
    void FadeCover();

private:
    float Side() const;
    void SetDigitColor(Color color);
    void SetLayers(Color base, Color overlay);
    void SetPresence(float share);
    void Repaint();
    void ShowSum(const std::string& sum);

    View view;
    CellFrame* killerFrame = nullptr;
    CellFrame* smartReminderFrame = nullptr;
    Text* killerNumTxt = nullptr;

    CellPalette palette;
    Edges edges;
    int number = -1;
    Color digitColor;
    Color baseColor;
    Color overlayColor;
    /// The steps of the wave that have been taken.
    int colorIndex = 0;
    /// How far the opening animation has faded the digit and the layers in.
    float presence = 1;
    bool notesVisible = true;
    bool notesShown = true;
};

}  // namespace Pellorin::Sudoku
