/*
 * Reports a tap by index and draws the two states; the look changes only when the owner calls
 * `Selected` or `UnSelected`.
 */
#include "home/bars/TabButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TabButton::OnFirstFrame() {
    view.buttonImage->onClick.Subscribe(*this, &TabButton::OnClick);
}

void TabButton::OnClick() {
    if (tabButtonCall) tabButtonCall(view.buttonIndex);
}

void TabButton::ShowSelected(bool selected) {
    // The selected tab takes no taps, so it cannot report itself again.
    view.buttonImage->SetInteractable(!selected);
    view.buttonLabel->SetColor(selected ? SELECTED_COLOR : UNSELECTED_COLOR);
    view.selecteImg->SetActive(selected);
    view.normalImg->SetColor(selected ? Color::Clear() : Color::White());
}
