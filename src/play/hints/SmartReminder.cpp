/*
 * Walks the player through the cell found by `SmartRemainderLogical`, one step at a time. `Setup`
 * comes first, then `ShowFirstStep` runs the search and keeps its outcome in `srCells`. `GoToStep`
 * needs that outcome: it picks the step, and the board, the text and the buttons are redrawn from
 * a table of pictures, one row per technique. `Apply` clears the frame, hands over to the board
 * and closes the panel.
 */
#include "play/hints/SmartReminder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"
#include "platform/Log.h"
#include "play/board/PuzzleBoard.h"
#include "play/board/PuzzleBoardCell.h"
#include "puzzle/PuzzleData.h"

using namespace Pellorin::Sudoku;

namespace {

/// What a step shows on the darkened board.
enum StepPicture : unsigned {
    // Each value is a bit of its own, so a step can combine them freely and the drawing code can
    // test them one by one.
    LISTED_LIT = 1 << 0,
    REASONS_GREEN = 1 << 1,
    FRAMED = 1 << 2,
    HINT_LIT = 1 << 3,
    // This lights the cell as `HINT_LIT` does and then highlights it, so the two need not be
    // combined.
    HINT_HIGHLIGHTED = 1 << 4,
    HINT_NOTES = 1 << 5,
    HINT_DIGIT = 1 << 6,
};

// The used entries of `steps` must agree with `SRCells::GetStepMax`. The last free number has two,
// and its third entry stays 0 and is not reached.
struct Technique {
    std::string_view nameKey;
    std::array<unsigned, 3> steps;
};

constexpr unsigned ARGUED = LISTED_LIT | REASONS_GREEN | FRAMED;

/// By `SmartReminderType`.
constexpr std::array<Technique, 3> TECHNIQUES{{
    {"SR_LAST_FREE_NUM_NAME", {LISTED_LIT | FRAMED | HINT_LIT | HINT_NOTES, FRAMED | HINT_LIT | HINT_DIGIT}},
    {"SR_LAST_REMANING_NUM",
     {LISTED_LIT | REASONS_GREEN | HINT_NOTES, ARGUED | HINT_HIGHLIGHTED, ARGUED | HINT_HIGHLIGHTED | HINT_DIGIT}},
    {"SR_LAST_POSSIBLE_NUM_NAME",
     {LISTED_LIT | HINT_LIT | HINT_NOTES, ARGUED | HINT_LIT, ARGUED | HINT_LIT | HINT_DIGIT}},
}};

const Technique& TechniqueOf(SmartReminderType type) {
    return TECHNIQUES.at(static_cast<std::size_t>(type));
}

/// The text of a key that has the unit's word in place of its {}; empty for no unit.
std::string UnitText(std::string_view key, SmartReminderHighLightType unit, int num) {
    constexpr std::array<std::string_view, 3> WORDS{"ROW", "COL", "BOX"};
    // `H_OTHER` would index past the three words, so it leaves first. For a column,
    // "SR_LAST_FREE_NUM_{}_STEP_1" becomes "SR_LAST_FREE_NUM_COL_STEP_1", which is then looked up.
    if (unit == SmartReminderHighLightType::H_OTHER) return "";
    return Localize(fmt::format(fmt::runtime(key), WORDS.at(static_cast<std::size_t>(unit))), num);
}

}  // namespace

void SmartReminder::Setup(std::shared_ptr<PuzzleData> apd, SmartRemainderLogical::Cells ac, PuzzleBoard& pb) {
    activePuzzleData = std::move(apd);
    activeCells = std::move(ac);
    puzzleBoard = &pb;
    // The logic keeps just the address of the puzzle, and the shared pointer held here keeps that
    // puzzle alive. It has to be read from the member, since `apd` is empty after the move.
    remainderLogical.Setup(*activePuzzleData, activeCells, pb);
}

// The blanks must be listed anew before the searches. A later technique is tried when the earlier
// ones find nothing, so a cell that fills a unit wins over one that needs a longer argument.
void SmartReminder::GetHintsType() {
    remainderLogical.GetAllBlankCell();
    srCells = remainderLogical.GetLastFreeNum();
    if (!srCells) srCells = remainderLogical.GetLastPossibleNum();
    if (!srCells) srCells = remainderLogical.GetLastRemaningNum();
    Log::Info("GetHintsType {}", srCells ? TechniqueOf(srCells->srhType).nameKey : "none");
}

bool SmartReminder::ShowFirstStep() {
    GetHintsType();
    return HasTechnique();
}

void SmartReminder::GoToStep(int step) {
    // Out-of-range steps are pulled in: 0 becomes 1, and 4 becomes 3, or 2 for the last free
    // number.
    srCells->step = std::clamp(step, 1, srCells->GetStepMax());
    ShowCellStateInStep();
}

void SmartReminder::ShowCellStateInStep() {
    const unsigned picture = TechniqueOf(srCells->srhType).steps.at(srCells->step - 1);
    // Every step is drawn from a dark board, so going back leaves nothing lit from the step
    // before.
    remainderLogical.AllCellDark();
    puzzleBoard->HighlightNote(-1);
    if (picture & LISTED_LIT) {
        for (const SRCellPositionData& listed : srCells->puzzleBoardCells) listed.puzzleBoardCell->CellToHighLight();
    }
    // The reason cells are also among the listed ones, so green has to come after the plain
    // lighting.
    if (picture & REASONS_GREEN)
        std::ranges::for_each(srCells->specialHighLihtCells, &PuzzleBoardCell::SpecialHighLight);
    ShowFrame(picture & FRAMED);

    PuzzleBoardCell& hintCell = *srCells->hintCell;
    if (picture & (HINT_LIT | HINT_HIGHLIGHTED)) hintCell.CellToHighLight();
    if (picture & HINT_HIGHLIGHTED) hintCell.SetHighlighted();
    // Notes and digit are set or cleared at every step, so going back from the last step takes the
    // digit away again.
    hintCell.ShowNote(picture & HINT_NOTES);
    hintCell.SetTextHint();
    (picture & HINT_DIGIT) ? hintCell.SetNumber(srCells->num) : hintCell.SetBlank();

    view.foncNameTxt->SetText(GetSmartReminderName(srCells->srhType));
    view.foncDesTxt->SetText(StepText());
    UpdateButtonState();
}

void SmartReminder::ShowFrame(bool framed) {
    for (const int index : srCells->frameAreaBlocks) {
        // Undoes the row-by-row numbering of `GetCellArrayIndex`: on a 9-cell board, index 31 is
        // row 3, column 4.
        const int row = index / activePuzzleData->boardSize;
        const int col = index % activePuzzleData->boardSize;
        PuzzleBoardCell& cell = *activeCells[row][col];
        framed ? cell.SetSmartReminderBorders(row, col, srCells->frameAreaBlocks, *activePuzzleData)
               : cell.HideSmartReminderBorders(false);
    }
}

void SmartReminder::UpdateButtonState() {
    // On the last step the apply button takes the place of the next button.
    const bool isLast = srCells->step == srCells->GetStepMax();
    view.preButton->SetActive(srCells->step > 1);
    view.nextButton->SetActive(!isLast);
    view.applyButton->SetActive(isLast);
    view.pageNumTxt->SetText(fmt::format("{}/{}", srCells->step, srCells->GetStepMax()));
}

void SmartReminder::Apply() {
    ShowFrame(false);
    puzzleBoard->HintHandle();
    GetNode().SetActive(false);
    // Raised last, so that listeners find the frame gone, the board's handling done and the panel
    // inactive.
    onApplied.Raise();
}

std::string SmartReminder::StepText() const {
    const auto& [step, unit, num] = std::tie(srCells->step, srCells->srHighLightType, srCells->num);
    if (srCells->srhType == SmartReminderType::LAST_FREE_NUM)
        return GetSmartReminderLastFreeNumStepDesc(step, unit, num);
    if (srCells->srhType == SmartReminderType::LAST_REMANING_NUM) {
        return GetSmartReminderLastRemainingNumStepDesc(step, unit, num);
    }
    // The digits are read back from the green cells, which hold each seen digit once.
    std::vector<int> seen;
    std::ranges::transform(srCells->specialHighLihtCells, std::back_inserter(seen), &PuzzleBoardCell::Number);
    return GetSmartReminderLastPossibleNumStepDesc(step, unit, num, std::move(seen));
}

std::string SmartReminder::GetSmartReminderName(SmartReminderType reminderType) {
    return Localize(TechniqueOf(reminderType).nameKey);
}

std::string SmartReminder::GetSmartReminderLastFreeNumStepDesc(int step, SmartReminderHighLightType unit, int num) {
    switch (step) {
        case 1: return UnitText("SR_LAST_FREE_NUM_{}_STEP_1", unit, num);
        case 2: return Localize("SR_LAST_FREE_NUM_STEP_2", num);
        default: return "";
    }
}

std::string SmartReminder::GetSmartReminderLastPossibleNumStepDesc(int step, SmartReminderHighLightType /*unit*/,
                                                                   int num, std::vector<int> highLightNum) {
    // The digits arrive in the order box, row, column, so 5, 1, 8 is sorted to read "1,5,8". The
    // vector is a copy, so the caller's order is untouched.
    std::ranges::sort(highLightNum);
    switch (step) {
        case 1: return Localize("SR_LAST_POSSIBLE_NUM_STEP_1");
        case 2: return Localize("SR_LAST_POSSIBLE_NUM_STEP_2", GetArrayValues(highLightNum));
        case 3: return Localize("SR_LAST_POSSIBLE_NUM_STEP_3", num, num);
        default: return "";
    }
}

std::string SmartReminder::GetSmartReminderLastRemainingNumStepDesc(int step, SmartReminderHighLightType unit,
                                                                    int num) {
    switch (step) {
        case 1: return Localize("SR_LAST_REMANING_NUM_STEP_1");
        case 2: return UnitText("SR_LAST_REMANING_NUM_{}_STEP_2", unit, num);
        case 3: return Localize("SR_LAST_REMANING_NUM_STEP_3", num);
        default: return "";
    }
}

std::string SmartReminder::GetArrayValues(const std::vector<int>& values) {
    return fmt::format("{}", fmt::join(values, ","));
}
