/*
 * Declares the close-up popup, which holds on to its input between showing and the button taps.
 */
#pragma once

#include "framework/popup/Popup.h"

struct Flower;
class FlowerCollectItem;
class FlowerImgsBooktPopup;
class FlowerPot;

/// A flower of the book, up close. Input: the `Flower*`, the book and its item.
class FlowerDescPopup final : public Pellorin::Popup {
public:
    struct View {
        FlowerPot* flowerPot = nullptr;
        Node* buttons = nullptr;
        Node* showBtn = nullptr;
        Node* hideBtn = nullptr;
        Text* flowerDescTxt = nullptr;
        Text* flowerLanTxt = nullptr;
        Text* flowerNameTxt = nullptr;
    };

    explicit FlowerDescPopup(View view) : view(view) {}

    void ShowAtHome();
    void HideAtHome();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;

    View view;
    // Set by each showing, not owned. `ShowAtHome` and `HideAtHome` need it to be non-null.
    Flower* flower = nullptr;
    // May be null, like the item: the handlers then skip the repaint that needs it.
    FlowerImgsBooktPopup* flowerImgsBooktPopup = nullptr;
    FlowerCollectItem* collectItem = nullptr;
};
