/*
 * Keeps a value within its range and shows it by anchoring the fill and the handle at its share of
 * the width. Touches, set values and range changes all pass through `SetValueWithoutNotify`, which
 * clamps and redraws.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/scene/Node.h"

inline namespace engine {

void Slider::OnAttach() {
    if (view.interactable) PointerHandler::OnAttach();
    SetValueWithoutNotify(view.value);
}

void Slider::SetInteractable(bool value) {
    view.interactable = value;
    if (value) GetNode().BlockTouches();
}

void Slider::SetValue(float value) {
    const float before = view.value;
    SetValueWithoutNotify(value);
    if (view.value != before) onValueChanged.Raise(view.value);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN would slip through the comparisons, so it becomes the minimum. So does any value when
    // the range is reversed.
    view.value = std::isnan(value) ? view.minValue : std::max(view.minValue, std::min(value, view.maxValue));
    const float share = NormalizedValue();
    if (view.fill) view.fill->SetAnchors({0, 0}, {share, 1}).SetActive(share > 0);
    if (view.handle) view.handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

float Slider::NormalizedValue() const {
    return view.maxValue > view.minValue ? (view.value - view.minValue) / (view.maxValue - view.minValue) : 0;
}

void Slider::SetRange(float minValue, float maxValue) {
    view.minValue = minValue;
    view.maxValue = maxValue;
    // A value of 8 becomes 5 under a range of 0 to 5, and listeners hear of it.
    SetValue(view.value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Node& track = view.handle ? *view.handle->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    if (!view.interactable || rect.size.x <= 0) return;
    // On a track from -100, 200 wide, a touch at 50 gives 0.75.
    SetValue(Lerp(view.minValue, view.maxValue, (track.FromCanvas(event.position).x - rect.min.x) / rect.size.x));
}

}  // namespace engine
