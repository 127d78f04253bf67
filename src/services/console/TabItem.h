/*
 * Shows one console tab and reports the clicks on it. A click only hands the tab's index to the
 * callback; the colour changes when the owner calls SetSelected, so the owner decides which tab is
 * selected and has to reset the others.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Pellorin {

/// A tab of the developer console. Its node has a button.
class TabItem final : public Component {
public:
    struct View {
        Text* tabText = nullptr;
        Image* bkgImage = nullptr;
        Color normalColor;
        Color selectedColor;
    };

    explicit TabItem(View view) : view(view) {}

    void Setup(int newIndex, std::string_view text, std::function<void(int index)> onTabSelected) {
        index = newIndex;
        view.tabText->SetText(text);
        // The callback is copied into the handler, while index is read through this at the time of
        // the click.
        GetNode().Get<Button>()->onClick.Subscribe(*this, [this, onTabSelected] { onTabSelected(index); });
    }

    void SetSelected(bool selected) {
        isSelected = selected;
        view.bkgImage->SetColor(selected ? view.selectedColor : view.normalColor);
    }

    int Index() const { return index; }
    bool IsSelected() const { return isSelected; }

private:
    View view;
    int index = 0;
    bool isSelected = false;
};

}  // namespace Pellorin
