#pragma once

#include <optional>
#include <string>

#include "framework/localization/ILocalizationHandler.h"
#include "framework/screen/Screen.h"

namespace Pellorin::Sudoku {

/// How the play area is shrunk on screens that would crowd it.
struct PlayAreaFit {
    /// Nothing for a screen on which the layout stays as it is built.
    static std::optional<PlayAreaFit> For(int width, int height, float diagonalInches);

    float scale = 1;
    bool reachesTop = false;
};

/// The screen "game": the board with its controls, under the game's name, time and score.
class GameScreen final : public Screen, public ILocalizationHandler {
public:
    struct View {
        Text* difficultyText = nullptr;
        Text* difficultyDesc = nullptr;
        Text* timeText = nullptr;
        Node* starScore = nullptr;
        Node* gameArea = nullptr;
        Node* autoNoteObj = nullptr;
    };

    explicit GameScreen(View view) : view(view) {}

    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;
    bool IsShow() const { return isShow; }
    std::string GetStrValue() const { return {}; }
    void Handle() override { ShowGameInfo(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnResized() override;
    void FitPlayArea();
    void ShowGameInfo();

    View view;
    Vec2 builtOffsetMax;
    bool isShow = false;
};

}  // namespace Pellorin::Sudoku
