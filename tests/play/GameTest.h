#pragma once

#include "framework/popup/PopupManager.h"
#include "support/AppTest.h"
#include "support/Playing.h"

/// For tests of whole games.
class GameTest : public AppTest {
protected:
    static Pellorin::Sudoku::PuzzleGroupData& Group(const std::string& id) {
        return *Playing::Game().GetPuzzleGroup(id);
    }

    void Begin(const std::string& groupId) {
        Playing::LaunchPastFirstRun(*this);
        Playing::StartGame(*this, groupId);
    }

    void GoHome() {
        Back();
        Playing::ClearPopups(*this);
    }

    void Lose() {
        while (!Playing::Puzzle().isOver) Playing::MakeMistake(*this);
        Wait(0.5);
    }

    /// Solves the board, and gets past a level-up to the completion popup.
    void Win() {
        Playing::Solve(*this);
        if (TopPopup() == "level_up_popup") CloseLevelUp();
    }

    void CloseLevelUp() { Pellorin::PopupManager::Instance()->ClosePopupCurrentActivePopup(false); }
};
