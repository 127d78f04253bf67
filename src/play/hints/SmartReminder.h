/*
 * Holds one walkthrough: `Setup` supplies the puzzle, the cells and the board, `GetHintsType`
 * looks for a technique, and `HasTechnique` tells from `srCells` whether there is one to show.
 * Both step buttons then go through `GoToStep`, moving the step kept in `srCells`. `Apply` ends in
 * the popup's hands, which closes when `onApplied` is raised.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "play/hints/SmartRemainderLogical.h"

/// The panel that walks the player through a technique, step by step, on the live board. Only `Apply` changes the
/// puzzle.
class SmartReminder final : public Component {
public:
    using SmartReminderType = ::SmartReminderType;
    using SmartReminderHighLightType = ::SmartReminderHighLightType;

    struct View {
        Text* foncNameTxt = nullptr;
        Text* foncDesTxt = nullptr;
        Text* pageNumTxt = nullptr;
        Node* preButton = nullptr;
        Node* nextButton = nullptr;
        Node* applyButton = nullptr;
    };

    explicit SmartReminder(View view) : view(view) {}

    void Setup(std::shared_ptr<Pellorin::Sudoku::PuzzleData> apd, SmartRemainderLogical::Cells ac,
               Pellorin::Sudoku::PuzzleBoard& pb);
    /// Looks for a case of each technique, the simplest first.
    void GetHintsType();
    bool HasTechnique() const { return srCells.has_value(); }
    bool ShowFirstStep();
    void ShowCellStateInStep();
    // Valid only while `HasTechnique` is true, as it reads `srCells` unchecked; the same goes for
    // `PreStep`.
    void NextStep() { GoToStep(srCells->step + 1); }
    void PreStep() { GoToStep(srCells->step - 1); }
    /// Fills the cell.
    void Apply();
    // `SmartReminderPopup` listens to this and closes as not cancelled.
    Event<> onApplied;

    static std::string GetSmartReminderName(SmartReminderType reminderType);
    static std::string GetSmartReminderLastFreeNumStepDesc(int step, SmartReminderHighLightType unit, int num);
    static std::string GetSmartReminderLastPossibleNumStepDesc(int step, SmartReminderHighLightType unit, int num,
                                                               std::vector<int> highLightNum);
    static std::string GetSmartReminderLastRemainingNumStepDesc(int step, SmartReminderHighLightType unit, int num);
    static std::string GetArrayValues(const std::vector<int>& values);

private:
    void GoToStep(int step);
    void ShowFrame(bool framed);
    std::string StepText() const;
    void UpdateButtonState();

    View view;
    SmartRemainderLogical remainderLogical;
    // Empty when there is no technique. It carries the current step too, so replacing it also
    // replaces the position in the walkthrough.
    std::optional<SRCells> srCells;
    // Not owned, unlike the puzzle data below, which is kept alive by its shared pointer.
    Pellorin::Sudoku::PuzzleBoard* puzzleBoard = nullptr;
    SmartRemainderLogical::Cells activeCells;
    std::shared_ptr<Pellorin::Sudoku::PuzzleData> activePuzzleData;
};
