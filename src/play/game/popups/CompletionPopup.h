#pragma once

#include "engine/tween/Tween.h"
#include "framework/popup/Popup.h"
#include "play/game/GameResult.h"

namespace Pellorin::Sudoku {

/// What the two popups of a solved puzzle share: the times, the level bar that fills, the share button and the way out.
///
/// Input: [0] the `GameResult`.
class CompletionPopup : public Popup {
public:
    struct View {
        Text* difficultyNameText = nullptr;
        Text* puzzleTimeText = nullptr;
        Text* bestTimeText = nullptr;
        Text* awardedHintsText = nullptr;
        Node* newBestIndicator = nullptr;
        Text* levelTxt = nullptr;
        Text* curExpTxt = nullptr;
        Slider* progressBar = nullptr;
    };

    virtual void CloseAndGoHome() { TryClose(true); }
    void ShareBast();
    void OnBackKey() override { CloseAndGoHome(); }

protected:
    explicit CompletionPopup(View view) : view(view) {}

    void OnShowing(const PopupData& inData) override;
    /// False while the popup has to stay: until the interstitial is over, and when a level-up has still to be shown.
    bool TryClose(bool cancelled);

    /// The group's name for the player, and for the event of the share button.
    virtual std::string DifficultyName() const = 0;
    virtual std::string ShareName() const = 0;
    virtual void OnLevelUpClosed() {}

    GameResult result;

private:
    void OnAttach() override;

    Routine ShowRewards();
    void ShowLevel(float experience);
    void ValueChange(float value);
    void LevelUp();

    View view;
    Handle<Tween> barTween;
    bool canClose = false;
    bool awaitsLevelCheck = false;
};

}  // namespace Pellorin::Sudoku
