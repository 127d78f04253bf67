#pragma once

#include "framework/popup/Popup.h"

class FlowerPot;

/// Greets a flower that has just blossomed. Its input is that flower; it shows the manager's current one.
class FlowerCollectPopup final : public Pellorin::Popup {
public:
    struct View {
        FlowerPot* flowerPot = nullptr;
        Text* flowerNameTxt = nullptr;
        Text* flowerLangTxt = nullptr;
        Node* showHomeBtn = nullptr;
    };

    explicit FlowerCollectPopup(View view) : view(view) {}

    /// Closes, and pays a fragment and the seeds that the blossom has unlocked. The back key does the same.
    void Collect();
    void ShowAtHome();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnBackKey() override { Collect(); }

    View view;
};
