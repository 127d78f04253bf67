#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "framework/popup/Popup.h"

/// The pause, with a tip drawn at random. Input: the elapsed seconds (float), the mistakes (int) and the group's id.
class GamePausePopup final : public Pellorin::Popup {
public:
    static constexpr int TIP_COUNT = 12;

    struct View {
        Text* timeTxt = nullptr;
        Text* mistakeTxt = nullptr;
        Text* difficultyTxt = nullptr;
        Text* toolsName = nullptr;
        Text* toolsDesc = nullptr;
        Image* toolsIcon = nullptr;
        /// One for each tip.
        std::array<Sprite, TIP_COUNT> sprites;
    };

    explicit GamePausePopup(View view) : view(std::move(view)) {}

    void ShowTips();
    void Resume();
    void ClickRestart() {}

private:
    void OnShowing(const Pellorin::PopupData& inData) override;

    View view;
};
