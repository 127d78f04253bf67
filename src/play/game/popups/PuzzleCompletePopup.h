#pragma once

#include "play/game/popups/CompletionPopup.h"

namespace Pellorin::Sudoku {

/// Celebrates a normal or Killer win. It closes as cancelled for going home, and as not cancelled for playing on.
class PuzzleCompletePopup final : public CompletionPopup {
public:
    static constexpr char ID[] = "puzzle_complete";

    struct View {
        CompletionPopup::View shared;
        Text* starScoreText = nullptr;
        Node* newBestStarScore = nullptr;
        Node* growValObj = nullptr;
        Text* growValRewardTxt = nullptr;
        Node* newGameButton = nullptr;
        Node* continueButton = nullptr;
    };

    explicit PuzzleCompletePopup(View view) : CompletionPopup(view.shared), view(view) {}

    void PlayOn() { TryClose(false); }
    /// Pays a hint. No button offers the ad for it at present.
    void OnRewardAdGranted();

private:
    void OnShowing(const PopupData& inData) override;
    std::string DifficultyName() const override { return result.title; }
    std::string ShareName() const override { return result.title; }
    void OnLevelUpClosed() override;

    View view;
};

}  // namespace Pellorin::Sudoku
